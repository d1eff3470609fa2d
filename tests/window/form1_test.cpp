// SPDX-License-Identifier: MIT
// Form1's handlers through a front end that records what it is asked: the
// order of box, focus and repaint, the busy caption, the density taken up
// where the plot is cleared, and a press read in the mapping in force.
#include "window/form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dynamics/parameter_fields.h"
#include "plot/seeding.h"
#include "plot/viewport.h"

namespace cordalia {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RecordingFrontEnd final : public FrontEnd {
public:
    RecordingFrontEnd() {
        for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = std::string(InfoOf(FieldAt(i)).defaultText);
    }

    std::string FieldText(FieldId field) const override {
        ++textReads;
        return texts[FieldIndex(field)];
    }
    std::string DecimalMark() const override { return ","; }
    void ShowRunCaption(std::string_view caption) override { log.push_back("caption " + std::string(caption)); }
    void ShowFailure(std::string_view message) override { log.push_back("box " + std::string(message)); }
    void FocusField(FieldId field) override { log.push_back("focus " + std::string(InfoOf(field).name)); }
    void RepaintPlot() override { log.push_back("repaint"); }
    double PlotDensity() const override { return density; }

    void Type(FieldId field, std::string text) { texts[FieldIndex(field)] = std::move(text); }
    std::vector<std::string> Without(std::string_view prefix) const {
        std::vector<std::string> kept;
        std::copy_if(log.begin(), log.end(), std::back_inserter(kept),
                     [&](const std::string& entry) { return entry.rfind(prefix, 0) != 0; });
        return kept;
    }

    std::array<std::string, kFieldCount> texts;
    mutable int textReads = 0;
    std::vector<std::string> log;
    double density = 1.0;
};

struct Fixture : ::testing::Test {
    RecordingFrontEnd frontEnd;
    Form1 form{LargeLayout(), frontEnd};

    void SetUp() override {
        form.Load();
        frontEnd.log.clear();
        frontEnd.textReads = 0;
    }
};

using Form1Handlers = Fixture;

TEST_F(Form1Handlers, AFailureShowsThePictureThenTheBoxThenFocusesItsField) {
    frontEnd.Type(kScaleField, "diez");
    form.Command1Click();
    ASSERT_EQ(frontEnd.log.size(), 3u);
    EXPECT_EQ(frontEnd.log[0], "repaint");
    EXPECT_THAT(frontEnd.log[1], HasSubstr("diez"));
    EXPECT_EQ(frontEnd.log[1].rfind("box ", 0), 0u);
    EXPECT_EQ(frontEnd.log[2], "focus Text9");
}

TEST_F(Form1Handlers, AFailureOfNoOneFieldFocusesNothing) {
    // Coefficients this large overflow the first step: the failure belongs
    // to the arithmetic, not to one field.
    frontEnd.Type(FieldId::Text1, "1e308");
    frontEnd.Type(FieldId::Text3, "1e308");
    form.Command1Click();
    const std::vector<std::string> shown = frontEnd.Without("caption");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "repaint");
    EXPECT_EQ(shown[1].rfind("box ", 0), 0u);
}

TEST_F(Form1Handlers, EachActionShowsTheBusyCaptionAndEndsWithTheRunCaption) {
    form.Command1Click();
    EXPECT_THAT(frontEnd.log, ElementsAre("caption Haciendo Cuentas", "caption Listo!", "repaint"));
    frontEnd.log.clear();
    form.Picture1MouseDown({100, 100});
    EXPECT_THAT(frontEnd.log, ElementsAre("caption Haciendo Cuentas", "caption Listo!", "repaint"));
    frontEnd.log.clear();
    form.Command2Click();
    EXPECT_THAT(frontEnd.log, ElementsAre("repaint"));
}

TEST_F(Form1Handlers, EachHandlerReadsEveryFieldOnce) {
    form.Command1Click();
    EXPECT_EQ(frontEnd.textReads, static_cast<int>(kFieldCount));
}

TEST_F(Form1Handlers, TheDensityIsTakenUpBeforeAClearAndNotBeforeAPress) {
    const int side = form.Picture1().Canvas().Width();
    frontEnd.density = 2.0;
    form.Picture1MouseDown({10, 10});
    EXPECT_EQ(form.Picture1().Density(), 1.0);
    EXPECT_EQ(form.Picture1().Canvas().Width(), side);
    form.Command2Click();
    EXPECT_EQ(form.Picture1().Density(), 2.0);
    EXPECT_EQ(form.Picture1().Canvas().Width(), 2 * side);
    frontEnd.density = 1.0;
    form.Command1Click();
    EXPECT_EQ(form.Picture1().Canvas().Width(), side);
}

TEST_F(Form1Handlers, APressIsReadInTheMappingThePreviousActionLeft) {
    const PlotPixel pressed{150, 320};
    frontEnd.Type(kScaleField, "4");
    frontEnd.Type(kCentreXField, "1");
    form.Picture1MouseDown(pressed);

    // What the core draws for the same press: the plot as Load left it, the
    // point read there, then traced under the new sheet.
    RasterCanvas expected(form.Picture1().Canvas().Width(), form.Picture1().Canvas().Height());
    ParameterSheet sheet(",");
    SilentCaption silent;
    ResetPlot(sheet, expected);
    const RasterCanvas::UserPoint point = expected.PointAtPixel(pressed.column, pressed.row);
    sheet.SetText(kScaleField, "4");
    sheet.SetText(kCentreXField, "1");
    TracePressedPoint({sheet, expected, silent}, point.x, point.y);
    EXPECT_TRUE(SamePicture(form.Picture1().Canvas(), expected));
}

TEST(Form1Load, DrawsTheAxesAtTheFrontEndsDensity) {
    RecordingFrontEnd frontEnd;
    frontEnd.density = 1.5;
    Form1 form(CompactLayout(), frontEnd);
    form.Load();
    EXPECT_EQ(form.Picture1().Canvas().Width(), 656);
    EXPECT_THAT(frontEnd.log, ElementsAre("repaint"));
    RasterCanvas expected(656, 656);
    ParameterSheet sheet(",");
    ResetPlot(sheet, expected);
    EXPECT_TRUE(SamePicture(form.Picture1().Canvas(), expected));
}

}  // namespace
}  // namespace cordalia
