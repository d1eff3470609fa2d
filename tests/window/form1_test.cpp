// SPDX-License-Identifier: MIT
// Form1's handlers through a front end that records what it is asked: the
// order of box, focus and repaint, the busy caption, the density taken up
// where the plot is cleared, a press read in the mapping in force, each
// control's press dispatched as its row of the table says, and a picture
// of another density shown until the next clear.
#include "window/form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dynamics/parameter_fields.h"
#include "plot/seeding.h"
#include "plot/viewport.h"
#include "window/controls.h"

namespace cordalia {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs Form1 without a window. The recording front end answers Form1's questions from public
// members that a test sets beforehand, and appends each order it receives to a single log, so the
// sequence across different kinds of call can be compared. The fixture loads the form and then
// empties the record, leaving a test with only what its own action caused. Where the picture
// matters, the same steps are repeated on a bare RasterCanvas with the plotting functions, and the
// two canvases are compared byte by byte.
class RecordingFrontEnd final : public FrontEnd {
public:
    RecordingFrontEnd() {
        // Starts from the default texts, so a test types only into the fields it is about.
        for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = std::string(InfoOf(FieldAt(i)).defaultText);
    }

    std::string FieldText(FieldId field) const override {
        ++textReads;
        return texts[FieldIndex(field)];
    }
    // The sheets built by hand below are given the same comma, so that both sides read numbers
    // alike.
    std::string DecimalMark() const override { return ","; }
    void ShowRunCaption(std::string_view caption) override { log.push_back("caption " + std::string(caption)); }
    void ShowFailure(std::string_view message) override { log.push_back("box " + std::string(message)); }
    void FocusField(FieldId field) override { log.push_back("focus " + std::string(InfoOf(field).name)); }
    void RepaintPlot() override { log.push_back("repaint"); }
    double PlotDensity() const override { return density; }

    void Type(FieldId field, std::string text) { texts[FieldIndex(field)] = std::move(text); }
    std::vector<std::string> Without(std::string_view prefix) const {
        std::vector<std::string> kept;
        // rfind with position 0 can match only at the start, so an entry is dropped for its kind
        // and not for a word within it.
        std::copy_if(log.begin(), log.end(), std::back_inserter(kept),
                     [&](const std::string& entry) { return entry.rfind(prefix, 0) != 0; });
        return kept;
    }

    std::array<std::string, kFieldCount> texts;
    // Mutable because FieldText is const and still has to count.
    mutable int textReads = 0;
    std::vector<std::string> log;
    double density = 1.0;
};

struct Fixture : ::testing::Test {
    RecordingFrontEnd frontEnd;
    Form1 form{LargeLayout(), frontEnd, frontEnd.density};

    void SetUp() override {
        form.Load();
        // Load asks for a repaint of its own, which would otherwise head the log of each test.
        frontEnd.log.clear();
        frontEnd.textReads = 0;
    }
};

using Form1Handlers = Fixture;

TEST_F(Form1Handlers, AFailureShowsThePictureThenTheBoxThenFocusesItsField) {
    frontEnd.Type(kScaleField, "diez");
    form.Command1Click();
    // Exactly three entries also means that no busy caption was shown for a text that is not a
    // number.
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
    // Captions are left out, so the test does not depend on how far the run came before it failed.
    // The size of two then rules out a focus entry.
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
    // Clearing shows neither caption.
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
    // A press adds to the picture already there, while a canvas of a new density starts blank, so
    // the new ratio waits for an action that clears.
    EXPECT_EQ(form.Picture1().Density(), 1.0);
    EXPECT_EQ(form.Picture1().Canvas().Width(), side);
    form.Command2Click();
    EXPECT_EQ(form.Picture1().Density(), 2.0);
    EXPECT_EQ(form.Picture1().Canvas().Width(), 2 * side);
    frontEnd.density = 1.0;
    // A run clears the plot as well, so it takes the density back to 1 and the side to its first
    // value.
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

// A press of each control, dispatched by its row's action as the front
// ends do, does what the handler it should fire does on a twin window, and
// a control that fires none does nothing.
struct Pressed {
    const char* name;
    std::function<void(Form1&, PlotPixel)> handler;  // empty: none
};

void PrintTo(const Pressed& p, std::ostream* out) { *out << p.name; }

class ControlPress : public ::testing::TestWithParam<Pressed> {};

TEST_P(ControlPress, FiresTheHandlerItsRowNames) {
    for (const WindowLayout* layout : {&LargeLayout(), &CompactLayout()}) {
        const std::vector<Control> controls = ControlsOf(*layout);
        const auto control =
            std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.name == GetParam().name; });
        ASSERT_NE(control, controls.end());
        RecordingFrontEnd pressedEnd, twinEnd;
        Form1 pressed(*layout, pressedEnd, 1.0), twin(*layout, twinEnd, 1.0);
        for (Form1* form : {&pressed, &twin}) {
            form->Load();
            // Something that either clear takes away.
            form->Picture1MouseDown({50, 60});
        }
        pressedEnd.log.clear();
        twinEnd.log.clear();
        const RasterCanvas before = twin.Picture1().Canvas();

        const PlotPixel at{120, 200};
        pressed.Dispatch(control->action, at);
        if (GetParam().handler) {
            GetParam().handler(twin, at);
            EXPECT_FALSE(twinEnd.log.empty());
        }
        EXPECT_EQ(pressedEnd.log, twinEnd.log) << layout->label1Index6Caption;
        EXPECT_TRUE(SamePicture(pressed.Picture1().Canvas(), twin.Picture1().Canvas()));
        if (!GetParam().handler) {
            EXPECT_TRUE(SamePicture(pressed.Picture1().Canvas(), before));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlPress,
                         ::testing::Values(Pressed{"Command1", [](Form1& form, PlotPixel) { form.Command1Click(); }},
                                           Pressed{"Command2", [](Form1& form, PlotPixel) { form.Command2Click(); }},
                                           Pressed{"Picture1",
                                                   [](Form1& form, PlotPixel at) { form.Picture1MouseDown(at); }},
                                           Pressed{"Text9", {}}, Pressed{"Text25", {}}, Pressed{"Label3", {}},
                                           Pressed{"Label1(12)", {}}, Pressed{"Label2", {}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
                             return name;
                         });

TEST(ControlTable, OnlyTheButtonsAndThePlotFireAHandlerEachAnotherOne) {
    for (const WindowLayout* layout : {&LargeLayout(), &CompactLayout()}) {
        std::vector<ControlAction> fired;
        for (const Control& control : ControlsOf(*layout)) {
            // A label or field that fired a handler would run it on a click.
            EXPECT_EQ(control.action != ControlAction::None,
                      control.kind == ControlKind::Button || control.kind == ControlKind::Plot)
                << control.name;
            if (control.action != ControlAction::None) fired.push_back(control.action);
        }
        EXPECT_THAT(fired, ::testing::UnorderedElementsAre(ControlAction::Command1Click, ControlAction::Command2Click,
                                                           ControlAction::Picture1MouseDown));
    }
}

// The window moved to a screen of another density: the picture drawn so
// far is shown scaled, a press still draws on it, and only the next clear
// takes up a canvas of the new density, shown pixel for pixel.
TEST(Form1Picture, OfAnotherDensityIsShownScaledUntilTheNextClear) {
    RecordingFrontEnd frontEnd;
    Form1 form(LargeLayout(), frontEnd, 1.0);
    form.Load();
    EXPECT_TRUE(form.Picture1().PictureAt(1.0).oneToOne);

    frontEnd.density = 2.0;
    const PlotPicture moved = form.Picture1().PictureAt(2.0);
    EXPECT_FALSE(moved.oneToOne);
    EXPECT_TRUE(moved.fillWhite);
    EXPECT_EQ(moved.scale, 2.0);
    EXPECT_EQ(moved.width, 1066);
    EXPECT_FALSE(moved.smooth);

    form.Picture1MouseDown({100, 100});
    EXPECT_EQ(form.Picture1().Density(), 1.0);
    EXPECT_FALSE(form.Picture1().PictureAt(2.0).oneToOne);

    form.Command2Click();
    const PlotPicture cleared = form.Picture1().PictureAt(2.0);
    EXPECT_TRUE(cleared.oneToOne);
    EXPECT_FALSE(cleared.fillWhite);
    EXPECT_EQ(cleared.width, 1066);
    EXPECT_EQ(form.Picture1().Canvas().Width(), 1066);

    // Back on the first screen: shrunk, smoothly, until "Listo!" clears.
    frontEnd.density = 1.0;
    const PlotPicture back = form.Picture1().PictureAt(1.0);
    EXPECT_FALSE(back.oneToOne);
    EXPECT_TRUE(back.smooth);
    EXPECT_EQ(back.width, 533);
    form.Command1Click();
    EXPECT_TRUE(form.Picture1().PictureAt(1.0).oneToOne);
}

TEST(Form1Load, DrawsTheAxesAtTheFrontEndsDensity) {
    RecordingFrontEnd frontEnd;
    frontEnd.density = 1.5;
    Form1 form(CompactLayout(), frontEnd, frontEnd.density);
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
