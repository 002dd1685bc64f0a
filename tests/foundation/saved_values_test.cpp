/*
 * Checks how values survive in the key-value store behind Prefs(): what each wrapper writes, what
 * it reads back, and when the store is flushed. Most tests write through a property and look at
 * the raw key, or plant a raw key and build a new property on it. Since a new object shares
 * nothing with the old one but the store, it stands for the next start of the game.
 */
#include <climits>

#include "engine/device/key_value_store.h"
#include "foundation/data/data_value_savable.h"
#include "foundation/data/date_text.h"
#include "foundation/data/persistent_property.h"
#include "foundation/data/statistics.h"
#include "foundation/locator.h"
#include "support/run_test.h"

namespace Utils {
namespace {

using SavedValuesTest = Testing::RunTest;

// A leap day with one-digit fields, so it tests the calendar and also tells padded text from
// unpadded.
const DateTime Morning = *DateTime::From({2024, 2, 29, 9, 5, 7});

TEST_F(SavedValuesTest, AnObservableTellsOnlyOfRealChanges) {
    IntProperty number;
    number.SetValue(3);
    std::vector<std::pair<int, int>> heard;
    // The subscription calls back at once with the current value as both arguments, which gives
    // {3, 3}. Setting 3 again adds nothing, 5 adds {5, 3}, and 6 comes after Dispose and goes
    // unheard.
    Subscription subscription = number.SubscribeAndInvoke(this, [&](int now, int before) {
        EXPECT_EQ(number.Value(), now);
        heard.emplace_back(now, before);
    });
    number.SetValue(3);
    number.SetValue(5);
    subscription.Dispose();
    number.SetValue(6);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 3}, {5, 3}}));
}

TEST_F(SavedValuesTest, APersistentBoolIsOneOrZeroAndOtherwiseItsDefault) {
    BoolPersistentProperty flag(true, "Flag");
    // Building a property with a default must not write that default to the store.
    EXPECT_FALSE(Prefs().HasKey("Flag"));
    flag.SetValue(false);
    EXPECT_EQ(Prefs().GetInt("Flag", -1), 0);
    EXPECT_FALSE(BoolPersistentProperty(true, "Flag").Value());

    // 2 is neither of the stored forms, so both defaults are tried to show that it is not read as
    // true.
    Prefs().SetInt("Flag", 2);
    for (const bool fallback : {false, true}) EXPECT_EQ(BoolPersistentProperty(fallback, "Flag").Value(), fallback);
}

TEST_F(SavedValuesTest, DatesAreStoredToTheSecondInTheirTwoForms) {
    // The added span is too small to reach either text, so reading back gives Morning and not
    // later.
    const DateTime later = Morning + TimeSpan{900};
    DatePersistentProperty(DateTime(), "Colons").SetValue(later);
    GameUtils::SetDateTime("Sortable", later);
    EXPECT_EQ(Prefs().GetString("Colons"), "2024:2:29:9:5:7");
    EXPECT_EQ(Prefs().GetString("Sortable"), "2024-02-29 09:05:07Z");
    EXPECT_EQ(DatePersistentProperty(DateTime(), "Colons").Value(), Morning);
    EXPECT_EQ(GameUtils::GetDateTime("Sortable", {}), Morning);
}

TEST_F(SavedValuesTest, ADateOfAnotherShapeOrAnImpossibleOneReadsAsTheDefault) {
    // Each text must fail in both readers. 2023 has no 29 February, hours end at 23, the long year
    // overflows an int, and a trailing letter spoils an otherwise good date.
    for (const char* text :
         {"", "soon", "2024:2:29", "2023:2:29:0:0:0", "2024:1:1:24:0:0", "0:1:1:0:0:0", "2024:-1:1:0:0:0",
          "99999999999:1:1:0:0:0", "2024:1:1:0:0:0x", "2023-02-29 00:00:00Z", "2024-1-1 0:0:0Z"}) {
        SCOPED_TRACE(text);
        Prefs().SetString("Date", text);
        EXPECT_EQ(DatePersistentProperty(Morning, "Date").Value(), Morning);
        EXPECT_EQ(GameUtils::GetDateTime("Date", Morning), Morning);
    }
}

TEST_F(SavedValuesTest, DurationsGainADayCountFromTwentyFourHours) {
    // 36 hours are one day and 12 hours, hence "1.12:00:00"; below 24 hours the day part is left
    // out.
    for (const auto& [hours, text] : {std::pair{0, "00:00:00"}, {12, "12:00:00"}, {36, "1.12:00:00"}}) {
        EXPECT_EQ(DateText::Duration(TimeSpan::FromHours(hours)), text);
        EXPECT_EQ(DateText::FromDuration(text), TimeSpan::FromHours(hours));
    }
    for (const char* text : {"", "12", "-01:00:00", "25:00:00", "2000000000.00:00:00"}) {
        EXPECT_FALSE(DateText::FromDuration(text)) << text;
    }
}

TEST_F(SavedValuesTest, MoneyStaysBetweenNothingAndTheLargestInt) {
    Prefs().SetInt("Money", -50);
    MoneyProperty money("Money");
    EXPECT_EQ(money.Value(), 0);
    money.Add(10);
    // The balance is already 10 here, because -50 was read as 0, so a plain int sum would
    // overflow.
    money.Add(INT_MAX);
    EXPECT_EQ(Prefs().GetInt("Money"), INT_MAX);
}

TEST_F(SavedValuesTest, ChangesAreFlushedAtMostEveryFiveSeconds) {
    SceneObject& services = SceneObject::Create("Services");
    services.Add<Locator>();
    services.Add<PersistentPropertyManager>();
    IntPersistentProperty count(0, "Count");
    // Six quiet seconds use up the interval, so the first change is flushed within a few frames.
    // The second change then waits: still pending after 4.8 seconds, written by 5.2.
    Play(6);
    count.SetValue(1);
    Frames();
    EXPECT_FALSE(Prefs().HasUnflushedChanges());

    count.SetValue(2);
    Play(4.8);
    EXPECT_TRUE(Prefs().HasUnflushedChanges());
    Play(0.4);
    EXPECT_FALSE(Prefs().HasUnflushedChanges());
}

TEST_F(SavedValuesTest, ASavableValueNeverLosesWhatIsStoredOrWhatWasWritten) {
    Prefs().SetInt("DataValue Goal", 9);
    // Saving an object whose value was never set must leave the stored 9 alone.
    IntDataValueSavable("Goal").Save();
    EXPECT_EQ(Prefs().GetInt("DataValue Goal"), 9);

    IntDataValueSavable goal("Goal");
    // SetValue changes only the object; the store keeps 9 until Save.
    goal.SetValue(3);
    EXPECT_EQ(goal.Value(), 3);
    EXPECT_EQ(Prefs().GetInt("DataValue Goal"), 9);
    goal.Save();
    EXPECT_EQ(IntDataValueSavable("Goal").Value(), 3);
}

}  // namespace
}  // namespace Utils
