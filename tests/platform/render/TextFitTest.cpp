// Fitting a line to its box: the size and width the content check takes are the renderer's.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/TextFit.h"

namespace {

using engine::TextFit;

TEST(TextFit, FitGivesTheRenderersSizeAndTheWidthAtIt) {
    TextFit fit;
    ASSERT_TRUE(fit.HasFont());
    const std::string line = "Weitermachen für 100 Münzen?";
    const int full = fit.Width(line, 24);
    ASSERT_GT(full, 0);
    struct Case {
        const char* what;
        int size;
        float box;
    };
    const Case cases[] = {
        {"fits as designed", 24, static_cast<float>(full)},
        {"shrinks a little", 24, full * 0.8f},
        {"shrinks to the smallest size and still spills", 24, 5.0f},
        {"at the smallest size already", TextFit::kMinTextPixels, 1.0f},
        {"in a box of no width", 24, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextFit::FittedLine fitted = fit.Fit(line, c.size, c.box);
        EXPECT_EQ(fitted.size, fit.FittedPixelSize(line, c.size, c.box));
        EXPECT_EQ(fitted.width, fit.Width(line, fitted.size));
    }
    EXPECT_LT(fit.Fit(line, 24, full * 0.8f).size, 24);
    EXPECT_EQ(fit.Fit(line, 24, 5.0f).size, TextFit::kMinTextPixels);
    // A remembered width is the one measured: a second TextFit with its own fonts agrees.
    TextFit fresh;
    EXPECT_EQ(fresh.Width(line, 17), fit.Width(line, 17));
    EXPECT_EQ(fit.Width("", 17), 0);
}

}  // namespace
