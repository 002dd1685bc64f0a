/*
 * Builds one row for each location definition when the window is created. A row is built inactive
 * because enabling it draws the view, which needs the data from Init.
 */
#include "economy/income/travel_and_income_window.h"

#include "economy/income/travel_and_income_widget.h"
#include "engine/scene/scene_object.h"

namespace Gameplay {

void TravelAndIncomeWindow::Created() {
    BaseWindow::Created();
    for (const LocationDef& location : DefsFacade::I().LocationDefs) {
        SceneObject& row = WidgetPrefab.BuildInactive(WidgetsContainer);
        row.Get<TravelAndIncomeWidget>()->Init(location);
        row.SetActive(true);
    }
}

}  // namespace Gameplay
