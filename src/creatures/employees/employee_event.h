#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Gameplay {
class Employee;
}

namespace Analytics {

/// Reports the hiring of an employee. Add it before the employee, which switches its object off until it is hired.
class EmployeeEvent : public Component {
public:
    Ref<Gameplay::Employee> Employee;

private:
    void Created() override;
    void Report();
};

}  // namespace Analytics
