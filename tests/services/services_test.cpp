/*
 * Checks the services in a bare scene, without the rest of the game. Most tests set preferences or
 * replace assets, call Start, and then look at prompts, preferences or the files in the machine's
 * data folder. The preferences and those files outlast a run, so RestartRun followed by Start
 * shows what a later session makes of them. Replaced assets are set again after each restart,
 * before Start reads them.
 */
#include "content/services/services.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "services/analytics/my_analytics_manager.h"
#include "services/analytics/usage_statistics.h"
#include "services/notifications/notifications_manager.h"
#include "services/settings/integration_data.h"
#include "support/reported_events.h"
#include "support/run_test.h"

namespace Content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::ReportedEvents;
using testing::StartsWith;

class ServicesTest : public Testing::RunTest {
protected:
    // Fills the scene while it is switched off, so that the services wake together once all of
    // them are there.
    void Start() {
        SceneObject& scene = Inactive();
        AddServices(scene);
        scene.SetActive(true);
        Frames(2);
    }
    void StartAsReturningPlayer() {
        MyPoliciesHandler::SetPrivacyPolicyAccepted(true);
        MyPoliciesHandler::SetTermsOfServiceAccepted(true);
        Start();
    }
    /// Says whether the rate-us prompt is up afterwards.
    bool CompleteLevels(int count) {
        // A count of zero adds no session: it only plays 18 frames and tells whether the prompt is
        // still up.
        for (int i = 0; i < count; ++i) RateUsManager::IncreaseNumberOfSessions();
        Play(0.3);
        return Scenes::Find<RateUsPopUp>();
    }
    nlohmann::json Reminders() {
        // Reads the file itself, so it shows what was really written out. A missing file or
        // "scheduled" entry throws and fails the test.
        return nlohmann::json::parse(std::ifstream(Machine.DataFolder() + "/notifications.json")).at("scheduled");
    }
};

TEST_F(ServicesTest, ANewPlayerMayReadBothPoliciesAndAcceptsThemOnce) {
    // One acceptance of the two is not enough, so the prompt must still come up.
    Prefs().SetInt("PrivacyPolicyAccepted", 1);
    Start();
    TapOn("Privacy policy");
    TapOn("Terms of use");
    EXPECT_THAT(Machine.Opened,
                ElementsAre(AllOf(StartsWith("file:///"), EndsWith("/privacy.html")), EndsWith("/terms.html")));
    EXPECT_FALSE(MyPoliciesManager::IsPoliciesAccepted());
    TapOn("Accept");
    // The key says Term, not Terms, and GameTest writes the same spelling.
    EXPECT_EQ(Prefs().GetInt("TermOfServiceAccepted"), 1);
    EXPECT_FALSE(MyPoliciesManager::Instance());

    RestartRun();
    Start();
    EXPECT_FALSE(Scenes::Find<MyPoliciesPopUp>());
    EXPECT_EQ(Prefs().GetInt("Analytics_SessionCounter"), 2);
}

TEST_F(ServicesTest, WithoutASettingsFileThereAreNoPromptsAndOnlyTheAssetCanAcceptThePolicies) {
    Assets::Override("Quillmont.json", std::nullopt);
    Start();
    EXPECT_FALSE(Scenes::Find<MyPoliciesPopUp>());
    EXPECT_FALSE(MyPoliciesManager::IsPoliciesAccepted());
    // Four levels would pass the threshold of three if the prompt were on. Not even the counter
    // may be stored.
    EXPECT_FALSE(CompleteLevels(4));
    EXPECT_FALSE(Prefs().HasKey("NumberOfSessions"));

    RestartRun();
    Assets::Override("Quillmont.json", std::nullopt);
    // With Android set to false here, the policies count as accepted although the test never
    // accepts them.
    Assets::Override(
        "PrivacyPolicyData.json",
        R"({"Android": false, "PrivacyPolicyURL": "https://a.test", "TermsOfServiceURL": "https://b.test"})");
    Start();
    EXPECT_TRUE(MyPoliciesManager::IsPoliciesAccepted());
}

TEST_F(ServicesTest, TheRatingIsAskedForEveryThirdLevelUntilItIsHigh) {
    StartAsReturningPlayer();
    EXPECT_FALSE(CompleteLevels(2));
    ASSERT_TRUE(CompleteLevels(1));
    TapOn("Close");
    // Closing the prompt starts the count afresh: two more levels are too few, and the third
    // brings it back.
    EXPECT_FALSE(CompleteLevels(2));

    ASSERT_TRUE(CompleteLevels(1));
    TapOn("Star 3");
    // The first star settles the rating, so this tap changes nothing: three stars stay lit, no
    // store page opens, and the prompt goes away by itself.
    TapOn("Star 5");
    const auto isLit = [](const RateUsStarElement* star) { return star->Star->IsActiveSelf(); };
    EXPECT_EQ(std::ranges::count_if(Scenes::Find<RateUsPopUp>()->StarElements, isLit), 3);
    EXPECT_THAT(Machine.Opened, IsEmpty());
    EXPECT_FALSE(CompleteLevels(0));

    // One more session must neither overflow the counter nor miss the prompt.
    Prefs().SetInt("NumberOfSessions", std::numeric_limits<int>::max());
    ASSERT_TRUE(CompleteLevels(1));
    // Four stars count as high: the store page opens, and three further levels neither bring the
    // prompt back nor move the counter from zero.
    TapOn("Star 4");
    EXPECT_THAT(Machine.Opened, ElementsAre("market://details?id=com.quillmont.grimhallow"));
    EXPECT_FALSE(CompleteLevels(3));
    EXPECT_EQ(RateUsHandler::NumberOfSessions(), 0);
}

TEST_F(ServicesTest, AMalformedSettingsFileIsReportedAndChangesNoFlag) {
    Start();
    // The first text breaks off on its second line, the second has a number where a flag belongs,
    // and the third is not an object. In the second, the valid "RateUs": false must be dropped
    // along with the bad value, which is why RateUs is checked below.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"RateUs\": tru }", "line 2"},
        {R"({"RateUs": false, "Android": {"CAS": 1}})", "Android.CAS"},
        {"[]", "object"},
    };
    for (const auto& [text, place] : cases) {
        Assets::Override("Quillmont.json", text);
        SceneObject::Create("Settings").Add<MyBuildSettings>();
        // Taking the errors also empties the log. Any error left there would fail the test when
        // the fixture is destroyed.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Quillmont.json"), HasSubstr(place))));
        EXPECT_TRUE(MyBuildSettings::RateUs() && MyBuildSettings::Policies() && !MyBuildSettings::DevPanel());
    }
}

TEST_F(ServicesTest, AFaultyAssetIsFoundBeforeTheSceneIsBuilt) {
    const std::pair<const char*, const char*> cases[] = {
        {"AdsData.json", R"({"AlertDelay": "long"})"},
        {"PrivacyPolicyData.json", R"({"PrivacyPolicyURL": "gone.html", "TermsOfServiceURL": "gone.html"})"},
        {"Reminders.json", R"({"Messages": [1]})"},
    };
    for (const auto& [file, text] : cases) {
        // Begins each case afresh, so that only one asset is faulty and the message must name that
        // one.
        RestartRun();
        Assets::Override(file, text);
        EXPECT_THAT(ValidateServiceAssets, testing::ThrowsMessage<AssetError>(HasSubstr(file)));
    }
}

// Each case gives the defines before and after. Known flags are removed, other entries keep their
// order, and the flags now switched on follow at the end, each closed by a semicolon. Whole
// entries are compared, so MYFLAG_FA_X stays although it contains FLAG_FA, while empty and
// repeated entries vanish. The iOS section has CAS on but no Enabled, and adds no define.
TEST_F(ServicesTest, TheDefinesReplaceTheOldOnesAndLeaveOthersAlone) {
    const char* phones = R"({"Policies": true, "IOS": {"CAS": true},
        "Android": {"Enabled": true, "Amplitude": true, "Adjust": true, "Flurry": true}})";
    const struct {
        const char* Settings;
        BuildPlatform Platform;
        const char* Current;
        const char* Expected;
    } cases[] = {
        {"{}", BuildPlatform::Android, "A;FLAG_GA;FLAG_GAME_DISTRIBUTION;B", "A;B;"},
        {"{}", BuildPlatform::WebGL, "FLAG_YANDEX_GAMES;MYFLAG_FA_X;;;FLAG_FA;FLAG_FA", "MYFLAG_FA_X;"},
        {R"({"RateUs": true})", BuildPlatform::Standalone, "", "FLAG_RATE_US;"},
        {phones, BuildPlatform::Android, "FLAG_POLICIES", "FLAG_POLICIES;FLAG_FlURRY;FLAG_AMPLITUDE;"},
        {phones, BuildPlatform::IOS, "A", "A;FLAG_POLICIES;"},
        {R"({"WebGL": {"Enabled": true, "YandexGames": true}})", BuildPlatform::WebGL, "", "FLAG_YANDEX_GAMES;"},
    };
    for (const auto& [settings, platform, current, expected] : cases) {
        // Goes through JSON twice, so a setting that is lost in saving also fails the case.
        const std::string saved = SettingsData::FromJson(Json::Parse(settings, "settings")).ToJson();
        const BuildSettingsData build{SettingsData::FromJson(Json::Parse(saved, "saved"))};
        EXPECT_EQ(build.GenerateDefine(platform, current), expected);
    }
}

TEST_F(ServicesTest, EveryStartReplacesTheRemindersWithTenNewOnes) {
    for (int start = 0; start < 2; ++start) {
        RestartRun();
        Assets::Override("Reminders.json", R"({"Messages": ["a", "b", "c"]})");
        Start();
        Play(12);
    }
    std::string bodies;
    for (const auto& reminder : Reminders()) bodies += reminder.at("body").get<std::string>();
    // Ten reminders from two starts show that the second set replaced the first. Messages are
    // taken in turn from the second one on: with three messages, reminder 1 is "b", 3 is "a" and
    // 10 is "b" again.
    EXPECT_EQ(bodies, "bcabcabcab");
    // The fake clock starts on 28 October, so the first reminder is for the next day and the tenth
    // comes nine days after it.
    EXPECT_EQ(Reminders().front().at("delivery"), "2030-10-29 17:37:00");
    EXPECT_EQ(Reminders().back().at("delivery"), "2030-11-07 17:37:00");

    RestartRun();
    // With no messages to choose from, the start must still clear the ten reminders left by the
    // last one.
    Assets::Override("Reminders.json", R"({"Messages": []})");
    Start();
    Play(12);
    EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(ServicesTest, LevelReportsCountStartsAndLoopsAcrossRuns) {
    Prefs().SetInt("Analytics_LevelIncrementalNumber", 9);
    Start();
    MyAnalyticsManager::LevelStart("Attic", "usual", "easy");
    RestartRun();
    Start();
    MyAnalyticsManager::SetUniqueLevelsCount(5);
    MyAnalyticsManager::LevelRestart(true);
    MyAnalyticsManager::LevelStart("Attic", "usual", "easy");
    Play(2.5);
    MyAnalyticsManager::LevelFailed(40, 0);

    // The stored 9 is reported as 10. The count goes from 1 to 2 across the restart, so it is kept
    // in the save.
    EXPECT_THAT(ReportedEvents("level", {"level_number", "level_count", "level_loop", "level_random"}),
                ElementsAre("level_start 10 1 1 false", "level_start 10 2 3 true", "level_finish 10 2 3 false"));
    // The narrower prefix leaves out the starts, because a key that an event lacks would throw.
    // The 2.5 seconds played are reported as 2.0.
    EXPECT_THAT(ReportedEvents("level_finish", {"result", "time", "progress"}),
                ElementsAre("level_finish lose 2.0 40"));
}

TEST_F(ServicesTest, TheStatisticsFileStaysBoundedAndKeepsWholeLines) {
    // Each quote takes two characters in JSON, so a line is over 10,000 bytes long, twice what the
    // text suggests.
    const std::string padding(5000, '"');
    for (int i = 0; i < 250; ++i) MyAnalyticsManager::FunnelEvent(padding + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(Machine.DataFolder() + "/events.jsonl"), UsageStatistics::LargestFile);
    // Every line is parsed on the way, so one cut in half would throw. The newest event must
    // survive whole.
    EXPECT_EQ(ReportedEvents("funnel", {"step_name"}).back(), "funnel " + padding + "249");
}

}  // namespace
}  // namespace Content
