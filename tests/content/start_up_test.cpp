#include <gmock/gmock.h>

#include "engine/assets/json.h"
#include "support/game_test.h"

namespace Content {
namespace {

using StartUpTest = Testing::GameTest;

TEST_F(StartUpTest, ALocationThatCouldNotBeBuiltIsRejectedBeforePlay) {
    EXPECT_NO_THROW(ValidateAssets());
    const std::string shipped = *Assets::ReadText("DefsFacade.json");
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {R"("MoneyCase")", R"("Purse")", "LocationDefs[1].StartMoneyPrefab"},
        {R"("Prefab": "Location3")", R"("Prefab": "Location1")", "LocationDefs[2].Prefab"},
        {R"("Prefab": "Location1")", R"("Locked": true)", "LocationDefs[0].Locked"},
    };
    for (const auto& [sound, faulty, place] : cases) {
        RestartRun();
        Assets::Override("DefsFacade.json", std::string(shipped).replace(shipped.find(sound), sound.size(), faulty));
        EXPECT_THAT(ValidateAssets, testing::ThrowsMessage<AssetError>(testing::HasSubstr(place)));
    }
}

TEST_F(StartUpTest, EveryStartCountsASessionAndFindsTheMoneyOfTheLast) {
    for (int start = 1; start <= 3; ++start) {
        StartGame();
        EXPECT_EQ(Prefs().GetInt("Analytics_SessionCounter"), start);
        Money().Add(100);
        EXPECT_EQ(Prefs().GetInt("Money"), start * 100);
    }
}

}  // namespace
}  // namespace Content
