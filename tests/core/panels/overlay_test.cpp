/*
 * Checks the overlays that lie above the panels: message boxes, the waiting cover and the screen
 * fade. Each test changes an overlay through its manager or from Lua, lets frames pass and then
 * reads what is visible, what was noted and whether a tap still reaches button A behind it. The
 * Shown() helpers turn the visible state into a short text, so a sequence of steps can be compared
 * directly. The managers keep queues and counters between steps, so the steps of a test depend on
 * their order.
 */
#include "core/bundles/bundle_hooks.h"
#include "core/panels/panel_checks.h"
#include "core/ui/overlays/ui_message_box_manager.h"
#include "core/ui/shown_text.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

class MessageBoxes : public ClientPanelTest {
protected:
    static auto Boxes() { return UI_MessageBox_Manager::GetInst(); }

    // Builds a button callback that also closes the box, which a button of these boxes does not do
    // by itself. The label is copied because the callback runs long after this call has returned.
    Action<> NoteAndClose(const std::string& label) {
        return [this, label] {
            RunLua(Format("note'{0}'()", label));
            Boxes()->CloseUI();
        };
    }

    /// The texts that are on screen.
    std::string Shown() {
        // A box appears or goes within a frame, so one has to pass before the texts are read.
        Step();
        std::string texts;
        if (!At(kBox)) return texts;
        for (const auto& label : At(kBox)->GetComponentsInChildren<Text>()) texts += "[" + label->GetText() + "]";
        return texts;
    }

    // The paths below are built from this one. Members are initialised in the order of
    // declaration, so it must stay first.
    const std::string kBox = "UI_MessageBox_Local";
    const std::string kOk = kBox + "/Dialog/Rows/Buttons/Ok";
    const std::string kCancel = kBox + "/Dialog/Rows/Buttons/Cancel";
};

class WaitingOverlay : public ClientPanelTest {
protected:
    void SetUp() override {
        ClientPanelTest::SetUp();
        RunLua(R"(bridge:AddClick(A, note'a')
            EventManager.AddListener("OnWaittingPanelVisible", note'visible')
            waiting = LuaHelper.GetNetConnectingControl()
            NORMAL, RECONNECT = FloatType.NORMALWAITTING, FloatType.NETCONNECTING)");
    }

    /// What there is to see once a reveal has had its time.
    std::string Shown() {
        RunFor(0.6);
        const auto isUp = [](std::string path) { return At("UI_NetConnecting_Panel" + path)->IsActiveInHierarchy(); };
        // The deepest part is asked first: the text lies inside the image and the image inside the
        // panel, so an outer part is also active whenever an inner one is.
        if (isUp("/Image_BG/Image/Text")) return "text";
        if (isUp("/Image_BG")) return "spinner";
        return isUp("") ? "cover" : "nothing";
    }
};

using ScreenFade = ClientPanelTest;

}  // namespace

TEST_F(MessageBoxes, AReplacedBoxWaitsAndComesBackWhole) {
    Boxes()->ShowMessageBox_OKCancel("Update", "A", NoteAndClose("yes"), NoteAndClose("no"), {}, {}, true, "Go",
                                     "Later");
    Boxes()->ShowMessageBox_OK("", "B", NoteAndClose("b"));
    // A text that is already waiting is refused, so this callback is never heard. B stays in
    // front, and the first A returns with its title and captions once B is closed.
    Boxes()->ShowMessageBox_OK("", "A", NoteAndClose("refused"));
    EXPECT_EQ(Shown(), "[B][CONFIRM]");

    RunLua("bridge:AddClick(A, note'behind')");
    // The box covers button A, so `behind` must not appear in the notes.
    Tap(kA);
    Tap(kOk);
    EXPECT_EQ(Shown(), "[Update][A][Later][Go]");
    SaveScreen("MessageBox");
    Tap(kCancel);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(TakeNotes(), "b() no()");

    Boxes()->ShowMessageBox_OK("", "A", nullptr);
    // Without callbacks nothing calls CloseUI, so the tap on Ok leaves B. ClearAll then also drops
    // A, which would otherwise come back.
    Boxes()->ShowMessageBox_OK("", "B", nullptr);
    Step();
    Tap(kOk);
    EXPECT_EQ(Shown(), "[B][CONFIRM]") << "a button alone closes nothing";
    Boxes()->ClearAll();
    EXPECT_EQ(Shown(), "");
}

TEST_F(MessageBoxes, ATextFromOutsideIsCutToWhatAScreenHoldsBetweenCharacters) {
    std::string whole = "a";  // the three-byte characters then end exactly at the bound
    while (whole.size() < kLongestShownText) whole += "€";
    // The bound counts bytes, so a € that would cross it is left out as a whole. The first row is
    // exactly at the bound and must be neither cut nor logged.
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"a text at the bound", whole, whole},
        {"a character more", whole + "€", whole},
        {"a plain text of 20 MB", std::string(20 << 20, 'x'), std::string(kLongestShownText, 'x')},
    };
    for (const auto& test : cases) {
        // The same text serves as content and as button caption, as both are cut.
        Boxes()->ShowMessageBox_OK("", test.text, nullptr, test.text);
        EXPECT_EQ(Shown(), "[" + test.shown + "][" + test.shown + "]") << test.name;
        Boxes()->ClearAll();
    }
    EXPECT_EQ(log.Count("a message box: a text of"), 4) << "the content and the caption of two boxes";
}

TEST_F(MessageBoxes, ATipComesBackWithoutButtonsAndClosesOnATap) {
    Boxes()->ShowMessageBox_Tips("Tip", NoteAndClose("tip"));
    for (int frame = 0; frame < 3; ++frame) {
        // The same retry box is requested in three frames in a row, as a failing download might
        // do, and must appear once. Its callback closes nothing, yet one tap on Ok ends it and the
        // tip returns.
        Single<BundleHooks>().showRetryBox("Retry?", [&] { RunLua("note'retry'()"); });
        Step();
    }
    Tap(kOk);
    EXPECT_EQ(Shown(), "[Tip]");
    Tap(kBox + "/Dialog");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(TakeNotes(), "retry() tip()");
}

TEST_F(WaitingOverlay, BlocksAtOnceAndShowsAfterItsDelay) {
    RunLua("waiting:ShowUI(RECONNECT)");
    // The cover takes input at once, before anything is visible and before the event is sent.
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(Shown(), "text");
    SaveScreen("WaitingOverlay");

    RunLua("waiting:HideUI(RECONNECT)");
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "visible(true) visible(false) a(A)");

    // Hidden again before the delay is over, the overlay never appears. Listeners still hear
    // false, without a true before it.
    RunLua("waiting:ShowUI(NORMAL)  waiting:HideUI(NORMAL)");
    EXPECT_EQ(Shown(), "nothing");
    EXPECT_EQ(TakeNotes(), "visible(false)");
}

TEST_F(WaitingOverlay, FollowsItsCountersAndSilentModes) {
    // Each row starts from the state that the row above left. With both kinds shown the reconnect
    // text wins, and hiding RECONNECT leaves the spinner that NORMAL still asks for. A silent mode
    // hides without forgetting, so the overlay returns afterwards. CheckAndHideFloatUI does
    // forget: switching the silent mode on and off then brings nothing back.
    const std::pair<const char*, const char*> steps[] = {
        {"waiting:ShowUI(RECONNECT)  waiting:ShowUI(NORMAL)", "text"},
        {"LuaHelper.SetReconnectSilentModel(true)", "nothing"},
        {"LuaHelper.SetReconnectSilentModel(false)", "text"},
        {"waiting:HideUI(RECONNECT)", "spinner"},
        {"waiting:SetForceSilentMode(true)", "nothing"},
        {"waiting:SetForceSilentMode(false)", "spinner"},
        {"waiting:CheckAndHideFloatUI()", "nothing"},
        {"waiting:SetForceSilentMode(true)  waiting:SetForceSilentMode(false)", "nothing"},
        {"waiting:ShowImageBG()", "cover"},
        {"waiting:HideUI(NORMAL)", "nothing"},
        {"waiting:ClosedUI()  UI_Waiting_Panel_Manager.GetInstance()", "nothing"},
        {"UI_Waiting_Panel_Manager.GetInstance():ShowUI(NORMAL, 0)", "spinner"},
    };
    for (const auto& [chunk, shown] : steps) {
        RunLua(chunk);
        EXPECT_EQ(Shown(), shown) << chunk;
    }
}

TEST_F(ScreenFade, TheLatestHeldFadeRunsAlsoAfterAManagerWasDroppedWhileLoading) {
    const Vector2 onButton = CenterOf(*At(kA));
    // CloseUI drops the manager, so the new one has to load its panel first and holds the fades
    // until then. The later FadeIn replaces the FadeOut, whose callback is never called.
    RunLua(R"(bridge:AddClick(A, note'a')
        UI_FadeInOut_Manager.GetInst():CloseUI()
        fade = LuaHelper.GetFadeInOutControl()
        fade:FadeOut(0.1, note'replaced')
        fade:FadeIn(1, note'script', note'callback'))");
    // If the panel were already there, the fades would not be held and the test would prove
    // nothing.
    ASSERT_FALSE(At("UI_FadeInOut_Panel"));
    RunFor(0.3);
    // The fade of one second is still running and blocks the button.
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "");

    RunFor(1);
    // FadeIn ends in black and FadeOut in a clear screen. Once a fade is finished, taps pass
    // through even while the screen is black.
    EXPECT_THAT(PixelAt(onButton), IsColor(Color::Black()));
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "script() callback() a(A)");

    RunLua("fade:FadeOut(0.2, note'clear')");
    RunFor(0.3);
    EXPECT_THAT(PixelAt(onButton), IsColor(Color::White(), 15));
    // Closing in the middle of a fade drops its callback, so only `clear` from the fade before it
    // is noted.
    RunLua("fade:FadeIn(0.2, note'cancelled')  fade:CloseUI()  check(UI_FadeInOut_Manager.IsExist(), false)");
    RunFor(0.3);
    EXPECT_EQ(TakeNotes(), "clear()");
}
