/*
 * Reports a hiring once, by listening for the buy event and unsubscribing when it comes.
 */
#include "creatures/employees/employee_event.h"

#include "creatures/employees/employee.h"
#include "locations/location_loader.h"
#include "locations/location_logic.h"
#include "services/analytics/my_analytics_manager.h"

namespace Analytics {

void EmployeeEvent::Created() {
    // Employee raises OnBuyEvent on starting work even if it was bought earlier, so without this
    // check old hirings would be reported again.
    if (!Employee->IsBought()) Employee->OnBuyEvent.Add(this, &EmployeeEvent::Report);
}

void EmployeeEvent::Report() {
    Employee->OnBuyEvent.Remove(this, &EmployeeEvent::Report);
    MyAnalyticsManager::EmployeeBought(LocationLoader::CurrentLocation(),
                                       Employee->LocationLogic().LocationModel().BoughtEmployees());
}

}  // namespace Analytics
