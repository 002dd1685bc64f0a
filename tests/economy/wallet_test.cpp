/*
 * Checks the wallet on its own: which events it raises, what survives a restart, and how its two
 * views follow the balance. The fixture writes each event into one list, with "+" and "-" for
 * amounts and "=" for the balance, so the order across the three events can be checked too.
 */
#include <gmock/gmock.h>

#include "content/kit/elements.h"
#include "content/screens/gauges.h"
#include "economy/money/money_handler.h"
#include "support/run_test.h"

namespace Content {
namespace {

using testing::ElementsAre;

class WalletTest : public Testing::RunTest {
protected:
    void SetUp() override {
        MoneyHandler::OnValueAdded->Add(this, [this](int amount) { Heard.push_back("+" + std::to_string(amount)); });
        MoneyHandler::OnValueSubtracted->Add(this,
                                             [this](int amount) { Heard.push_back("-" + std::to_string(amount)); });
        MoneyHandler::OnValueChanged->Add(this,
                                          [this](int balance) { Heard.push_back("=" + std::to_string(balance)); });
    }

    std::vector<std::string> Heard;
};

// The refused withdrawal of 31 announces only the unchanged balance, the second "=30". Negative
// amounts throw before anything is announced.
TEST_F(WalletTest, ReportsOnlyWhatReallyHappens) {
    MoneyHandler::AddMoney(30);
    MoneyHandler::SubtractMoney(31);
    MoneyHandler::SubtractMoney(30);
    EXPECT_THROW(MoneyHandler::AddMoney(-1), std::out_of_range);
    EXPECT_THROW(MoneyHandler::SubtractMoney(-1), std::out_of_range);
    EXPECT_THAT(Heard, ElementsAre("+30", "=30", "=30", "-30", "=0"));
}

TEST_F(WalletTest, KeepsOnlyWhatWasSaved) {
    MoneyHandler::AddMoney(5);
    MoneyHandler::SaveMoneyData();
    // The sum stops at the largest int instead of overflowing. It is not saved, so the restart
    // returns to 5.
    MoneyHandler::AddMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(MoneyHandler::Balance(), std::numeric_limits<int>::max());
    RestartRun();
    EXPECT_EQ(MoneyHandler::Balance(), 5);
}

TEST_F(WalletTest, OverlappingBurstsOfCoinsCountUpToTheBalance) {
    SceneObject& scene = Inactive();
    SceneObject& canvas = AddScreenCanvas(scene, "Canvas", 0);
    const MoneyView& plain = AddWalletView(canvas, {0, 300});
    const FlyMoneyView& flying = AddFlyingWalletView(canvas, {0, 400});
    scene.SetActive(true);
    const auto coinsInFlight = [&] { return flying.SpawnCoinParent->GetAllInChildren<Image>().size(); };

    // Adding nothing sends no coins: the 10 counted below all belong to the 95.
    MoneyHandler::AddMoney(0);
    MoneyHandler::AddMoney(95);
    EXPECT_EQ(coinsInFlight(), 10u);
    MoneyHandler::AddMoney(1000);
    EXPECT_EQ(coinsInFlight(), 25u);
    // The plain view shows the balance at once, while the flying one waits for its coins. The
    // second burst starts before the first has landed, and both must add up to 1095.
    EXPECT_EQ(plain.ViewMoneyText->Text, "1095");
    EXPECT_EQ(flying.ViewMoneyText->Text, "0");

    Play(1.5);
    EXPECT_EQ(flying.ViewMoneyText->Text, "1095");
    EXPECT_EQ(coinsInFlight(), 0u);
}

}  // namespace
}  // namespace Content
