// The simulated ad's overlay speaks the player's language: every word it draws comes from the
// string tables, in the language chosen at the time, and the ad's unit id is never among them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "app/AdOverlayText.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/core/DebugLog.h"
#include "platform/core/DrawList.h"
#include "platform/localization/JsonLocalizationService.h"

namespace {

constexpr const char* kUnit = "Rewarded_Android";

// The texts the overlay draws half a second into a five-second rewarded ad (skippable at once, as the defaults are).
std::vector<std::string> OverlayTexts(engine::SimulatedAdService& ads) {
    ads.Initialize("5550101", true, nullptr);
    for (int frame = 0; frame < 60 && !ads.IsLoaded(kUnit); ++frame) {
        if (ads.IsInitialized()) ads.Load(kUnit, nullptr);
        ads.Pump(0.1f);
    }
    ads.Show(kUnit, nullptr);
    ads.Pump(0.5f);
    ads.Pump(0.5f);
    engine::DrawList list;
    ads.Draw(list);
    std::vector<std::string> texts;
    for (const engine::DrawCommand& command : list.Commands())
        if (command.kind == engine::DrawCommand::Kind::Text) texts.push_back(command.text);
    return texts;
}

TEST(AdOverlayText, TheOverlaysWordsComeFromTheTablesInTheChosenLanguage) {
    engine::DebugLog log;
    log.SetEcho(false);
    engine::JsonLocalizationService strings(log);
    strings.StartInitialization(std::string(CD_CONTENT_DIR) + "/strings");
    strings.Pump();
    ASSERT_TRUE(strings.IsInitialized());
    std::vector<std::string> english;
    for (int locale = 0; locale < static_cast<int>(strings.Locales().size()); ++locale) {
        SCOPED_TRACE(strings.Locales()[static_cast<size_t>(locale)].code);
        strings.SelectLocale(locale);
        engine::SimulatedAdService ads(log);
        app::ShowAdOverlayInPlayersLanguage(ads, strings);
        const std::vector<std::string> texts = OverlayTexts(ads);
        ASSERT_EQ(texts.size(), 4u) << "title, the line under it, the countdown and the close box";
        EXPECT_EQ(texts[0], strings.GetString("String Table", 2160));
        EXPECT_EQ(texts[1], strings.GetString("String Table", 2161));
        std::string countdown = strings.GetString("String Table", 2162);
        countdown.replace(countdown.find("{0}"), 3, "5");
        EXPECT_EQ(texts[2], countdown);
        EXPECT_EQ(texts[3], strings.GetString("String Table", 2164));
        for (const std::string& text : texts) EXPECT_EQ(text.find(kUnit), std::string::npos) << text;
        if (locale == 0)
            english = texts;
        else
            EXPECT_NE(texts, english) << "the overlay is English";
    }
}

}  // namespace
