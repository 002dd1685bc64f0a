/*
 * Loads the integration settings and the reminder texts, and builds the service objects from them
 * under one "Services" object. Validation runs the same loaders as the real set-up, so both read
 * the same assets.
 */
#include "content/services/services.h"

#include "content/services/advertising.h"
#include "content/services/prompts.h"
#include "services/analytics/my_analytics_manager.h"
#include "services/notifications/notificator.h"
#include "services/settings/integration_data.h"

namespace Content {
namespace {

std::vector<std::string> LoadReminders() {
    return Json::Load("Reminders")["Messages"].List(&Json::Text);
}

/// Each on an object of its own, which it destroys when it is not wanted.
void AddPrompts(SceneObject& services, IntegrationData settings) {
    // `settings` is a copy, so the prompt templates can be filled in here without changing the
    // caller's constant settings. Each must be set before its data is handed to the manager.
    settings.PrivacyPolicyData.PoliciesPopUpPrefab = PoliciesPrompt();
    services.AddChild("Policies").Add<MyPoliciesManager>().PrivacyPolicyData = settings.PrivacyPolicyData;
    settings.RateUsData.RateUsPopUpPrefab = RateUsPrompt();
    services.AddChild("Rate us").Add<RateUsManager>().RateUsData = settings.RateUsData;
}

void AddReminders(SceneObject& services) {
    SceneObject& object = services.AddChild("Reminders");
    auto& notificator = object.Add<Notificator>();
    // Both components share one object, and the notificator is given its manager and messages
    // here.
    notificator.NotificationsManager = object.Add<NotificationsManager>();
    notificator.Messages = LoadReminders();
}

}  // namespace

void ValidateServiceAssets() {
    // The results are dropped: the loaders are called for the errors they throw.
    IntegrationData::Load();
    LoadReminders();
}

void AddServices(SceneObject& scene) {
    const IntegrationData settings = IntegrationData::Load();
    SceneObject& services = scene.AddChild("Services");
    services.Add<MyBuildSettings>();
    services.Add<MyProjectQuality>().QualitySettingsData = settings.QualitySettingsData;
    services.Add<MyAnalyticsManager>();
    services.Add<LevelLengthTimer>();
    AddAdvertising(services, settings.AdsData);
    FillingAlert().Instantiate(&services);
    AddPrompts(services, settings);
    AddReminders(services);
}

}  // namespace Content
