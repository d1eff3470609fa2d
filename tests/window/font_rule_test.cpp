// SPDX-License-Identifier: MIT
// The font rule: the faces tried, nearest first, and for each group of
// captions the first face in which every one of them fits.
#include "window/font_rule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace cordalia {
namespace {

using ::testing::ElementsAre;

// Takes the font rule step by step, with lambdas and a small measure in place of real fonts, so
// the results do not depend on what the machine has installed. The faces found present become an
// ordered list, a role's captions are gathered from a layout's controls, and the two are matched
// by asking whether a caption fits a face. ChooseFaces joins these steps and gives each role of
// the window its own face.
TEST(CandidateFaces, KeepsTheDesignsOrderAndFallsBackToTheSystemsFace) {
    // "DejaVu Sans" is present too, yet missing from the first result: the fallback is listed only
    // when no face of the design is found.
    const std::set<std::string_view> present = {"Liberation Sans Narrow", "DejaVu Sans", "Liberation Sans", "Arimo"};
    EXPECT_THAT(CandidateFaces([&](std::string_view face) { return present.count(face) > 0; }, "DejaVu Sans"),
                ElementsAre("Liberation Sans", "Arimo", "Liberation Sans Narrow"));
    EXPECT_THAT(CandidateFaces([](std::string_view) { return false; }, "DejaVu Sans"), ElementsAre("DejaVu Sans"));
}

TEST(FirstFittingFace, TakesTheFirstThatFitsOrElseTheNarrowest) {
    // The order carries the meaning: with "Wide" refused the answer is "Middle" although "Narrow"
    // fits too, and when nothing fits the last entry is taken, so the list must end with the
    // narrowest face.
    const std::vector<std::string> faces = {"Wide", "Middle", "Narrow"};
    EXPECT_EQ(FirstFittingFace(faces, [](const std::string& f) { return f != "Wide"; }), "Middle");
    EXPECT_EQ(FirstFittingFace(faces, [](const std::string&) { return true; }), "Wide");
    EXPECT_EQ(FirstFittingFace(faces, [](const std::string&) { return false; }), "Narrow");
}

TEST(CaptionsIn, EachRoleHoldsItsCaptionsAndTheRunButtonBothOfIts) {
    const std::vector<Control> controls = ControlsOf(CompactLayout());
    std::vector<std::string> run;
    // The button shows these two texts in turn, so its face has to hold the longer one on a single
    // line as well.
    for (const CaptionFit& fit : CaptionsIn(FontRole::RunButton, controls)) {
        EXPECT_TRUE(fit.oneLine);
        run.emplace_back(fit.caption);
    }
    EXPECT_THAT(run, ElementsAre("Listo!", "Haciendo Cuentas"));

    const std::vector<CaptionFit> window = CaptionsIn(FontRole::Window, controls);
    ASSERT_EQ(window.size(), 2u);  // the credit line wraps, "Borrar Todo" stays on one line
    EXPECT_EQ(window[0].control, "Label2");
    EXPECT_FALSE(window[0].oneLine);
    EXPECT_EQ(window[1].control, "Command2");
    EXPECT_TRUE(window[1].oneLine);

    const std::vector<CaptionFit> captions = CaptionsIn(FontRole::Caption, controls);
    EXPECT_EQ(captions.size(), 28u);
    const auto rowHead = std::find_if(captions.begin(), captions.end(),
                                      [](const CaptionFit& fit) { return fit.control == "Label1(0)"; });
    // An assertion and not an expectation, because the lines below read through the iterator.
    ASSERT_NE(rowHead, captions.end());
    EXPECT_EQ(rowHead->points, 9.75);
    EXPECT_TRUE(rowHead->bold);
    const auto sixth = std::find_if(captions.begin(), captions.end(),
                                    [](const CaptionFit& fit) { return fit.control == "Label1(6)"; });
    EXPECT_EQ(sixth->caption, "X^2 +");
}

// Fits whatever is not listed as too wide for a face.
class ListedMeasure final : public TextMeasure {
public:
    // The second half of a pair is a view, so the listed captions must outlive the measure; string
    // literals do.
    std::set<std::pair<std::string, std::string_view>> tooWide;
    bool Fits(const std::string& face, const CaptionFit& fit) const override {
        return tooWide.count({face, fit.caption}) == 0;
    }
};

TEST(ChooseFaces, OneCaptionThatDoesNotFitMovesItsWholeGroupOnAlone) {
    const std::vector<Control> controls = ControlsOf(LargeLayout());
    const std::vector<std::string> faces = {"Liberation Sans", "Liberation Sans Narrow"};
    ListedMeasure measure;
    // One caption in each of two groups is too wide for the first face. The title and window
    // groups have no entry here, so they keep it.
    measure.tooWide = {{"Liberation Sans", "Haciendo Cuentas"}, {"Liberation Sans", "Limite de Integracion"}};
    const WindowFaces chosen = ChooseFaces(controls, faces, measure);
    EXPECT_EQ(chosen.runButton, "Liberation Sans Narrow");
    EXPECT_EQ(chosen.caption, "Liberation Sans Narrow");
    EXPECT_EQ(chosen.title, "Liberation Sans");
    EXPECT_EQ(chosen.window, "Liberation Sans");
    EXPECT_EQ(chosen.For(FontRole::RunButton), chosen.runButton);
}

}  // namespace
}  // namespace cordalia
