// The message boxes and task dialogs of the wx host.
#include "platform/wx/WxHostImpl.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/HeadlessHost.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MonthCalCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WinApp.h"

#include <wx/artprov.h>
#include <wx/bmpbndl.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <string>

namespace {

// The icon kinds of messages and task dialogs: the toolkit's stock icons,
// and the program's own icon (its resource 128) under a name of its own.
const wxArtID kProgramArt = "zirbo";
constexpr UINT kProgramIconResource = 128;
constexpr int kMainIconSize = 32;
constexpr int kFooterIconSize = 16;

// The icon a message or task dialog shows for its icon flags (MB_ICON*) or
// the program's picture resource: the stock icon of the kind, the
// program's icon for resource 128, the information icon for its other
// pictures (it carries none of them); empty for none.
wxArtID IconArt(UINT icon)
{
    switch (icon) {
    case 0:
        return {};
    case MB_ICONERROR:
        return wxART_ERROR;
    case MB_ICONQUESTION:
        return wxART_QUESTION;
    case MB_ICONWARNING:
        return wxART_WARNING;
    case MB_ICONINFORMATION:
        return wxART_INFORMATION;
    case kProgramIconResource:
        return kProgramArt;
    default:
        return wxART_INFORMATION;
    }
}

// A message box's icon: the one its type names, else the framework's
// default: the exclamation mark for OK and OK/Cancel, the question mark for
// Yes/No and Yes/No/Cancel.
UINT MessageBoxIcon(UINT type)
{
    if (type & MB_ICONMASK)
        return type & MB_ICONMASK;
    switch (type & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL:
        return MB_ICONWARNING;
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return MB_ICONQUESTION;
    default:
        return 0;
    }
}

}  // namespace

void CWxHost::SetProgramIcon(const unsigned char* svg, size_t size)
{
    m->programIcon.assign(svg, svg + size);
}

// The picture of an icon kind at a size; the program's icon falls back to
// the information icon when the program gave none.
wxStaticBitmap* CWxHost::Impl::IconWidget(wxWindow* parent, wxArtID& art, int size)
{
    wxBitmap bitmap;
    if (art == kProgramArt && !programIcon.empty())
        bitmap = wxBitmapBundle::FromSVG(programIcon.data(), programIcon.size(), wxSize(size, size))
                     .GetBitmap(wxSize(size, size));
    if (!bitmap.IsOk()) {
        if (art == kProgramArt)
            art = wxART_INFORMATION;
        bitmap = wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX, wxSize(size, size));
    }
    return bitmap.IsOk() ? new wxStaticBitmap(parent, wxID_ANY, bitmap) : nullptr;
}

int CWxHost::MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT)
{
    // A message box is shown as a task dialog with the box's buttons.
    TaskDialogDesc box;
    box.windowTitle = caption;
    box.content = text;
    box.mainIcon = MessageBoxIcon(type);
    box.commonButtons = MessageBoxButtons(type);
    box.defaultButton = MessageBoxDefaultButton(type);
    const bool hasCancel = std::find(box.commonButtons.begin(), box.commonButtons.end(), IDCANCEL) !=
                           box.commonButtons.end();
    // Escape and the window's close button answer Cancel, or OK in a box
    // that has nothing else; a Yes/No question needs its answer.
    box.allowCancel = hasCancel || (type & MB_TYPEMASK) == MB_OK;
    const int pressed = TaskDialog(owner, box).button;
    return pressed == IDCANCEL && !hasCancel ? IDOK : pressed;
}

TaskDialogResult CWxHost::TaskDialog(CWnd* owner, const TaskDialogDesc& request)
{
    wxDialog dlg(owner ? m->Widget(*owner) : nullptr, wxID_ANY, W(request.windowTitle));
    Impl::ShownTaskDialog shown;
    shown.dialog = &dlg;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int wrap = request.width > 0 ? request.width * 7 / 4 : 480;
    auto addText = [&](wxSizer* target, const std::string& text, bool bold) {
        if (text.empty())
            return;
        auto* label = new wxStaticText(&dlg, wxID_ANY, W(text));
        if (bold)
            label->SetFont(label->GetFont().Bold());
        label->Wrap(wrap);
        target->Add(label, 0, wxALL, 8);
    };
    // The main icon beside the main instruction and the content.
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    wxArtID mainArt = IconArt(request.mainIcon);
    if (!mainArt.empty())
        if (wxStaticBitmap* icon = m->IconWidget(&dlg, mainArt, kMainIconSize)) {
            head->Add(icon, 0, wxALL, 8);
            shown.icons.push_back(U(mainArt));
        }
    addText(texts, request.mainInstruction, true);
    addText(texts, request.content, false);
    head->Add(texts, 1, wxEXPAND);
    sizer->Add(head, 0, wxEXPAND);
    wxGauge* marquee = nullptr;
    if (request.marqueeProgressBar) {
        marquee = new wxGauge(&dlg, wxID_ANY, 100);
        sizer->Add(marquee, 0, wxALL | wxEXPAND, 8);
    }
    std::vector<std::pair<wxRadioButton*, int>>& radios = shown.radios;
    for (const TaskDialogButton& r : request.radioButtons) {
        auto* radio = new wxRadioButton(&dlg, wxID_ANY, W(r.text), wxDefaultPosition, wxDefaultSize,
                                        radios.empty() ? wxRB_GROUP : 0);
        radio->SetValue(r.id == request.defaultRadio || (request.defaultRadio == 0 && radios.empty()));
        radios.emplace_back(radio, r.id);
        sizer->Add(radio, 0, wxLEFT | wxRIGHT, 16);
        // The program may tick or untick the verification box on the click;
        // the box takes it without the focus moving.
        if (request.onRadioClick)
            radio->Bind(wxEVT_RADIOBUTTON, [&request, &shown, &dlg, id = r.id](wxCommandEvent&) {
                bool verified = shown.verify && shown.verify->GetValue();
                if (!request.CallRadioClick(id, verified)) {
                    dlg.EndModal(wxID_CANCEL);  // as Cancel would
                    return;
                }
                if (shown.verify)
                    shown.verify->SetValue(verified);
            });
    }
    // Command links stand one below the other; the other buttons in one
    // row at the right.
    int chosen = IDCANCEL;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto addButton = [&](int id, const std::string& text, bool link) {
        auto* button = new wxButton(&dlg, wxID_ANY, W(text));
        button->Bind(wxEVT_BUTTON, [&, id](wxCommandEvent&) {
            chosen = id;
            dlg.EndModal(wxID_OK);
        });
        if (id == request.defaultButton)
            button->SetDefault();
        if (link)
            sizer->Add(button, 0, wxALL | wxEXPAND, 4);
        else
            row->Add(button, 0, wxALL, 4);
        shown.buttons.emplace_back(button, id);
    };
    for (const TaskDialogButton& b : request.buttons)
        addButton(b.id, b.text, request.commandLinks);
    static const std::map<int, const char*> common{{IDOK, "OK"},
                                                   {IDCANCEL, "Abbrechen"},
                                                   {IDYES, "&Ja"},
                                                   {IDNO, "&Nein"},
                                                   {IDRETRY, "&Wiederholen"},
                                                   {IDCLOSE, "&Schließen"},
                                                   {IDABORT, "&Abbrechen"},
                                                   {IDIGNORE, "&Ignorieren"}};
    for (int id : request.commonButtons)
        addButton(id, common.count(id) ? common.at(id) : "OK", false);
    if (!row->IsEmpty())
        sizer->Add(row, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 4);
    else
        delete row;
    if (!request.verificationText.empty()) {
        shown.verify = new wxCheckBox(&dlg, wxID_ANY, W(request.verificationText));
        shown.verify->SetValue(request.verificationChecked);
        sizer->Add(shown.verify, 0, wxALL, 8);
    }
    // The footer with its icon before it. A link of the footer,
    // <a href="address">text</a>, is a link control that hands its address
    // to the caller.
    const std::string& footer = request.footer;
    auto* foot = new wxBoxSizer(wxHORIZONTAL);
    auto* footTexts = new wxBoxSizer(wxVERTICAL);
    wxArtID footerArt = footer.empty() ? wxArtID() : IconArt(request.footerIcon);
    if (!footerArt.empty())
        if (wxStaticBitmap* icon = m->IconWidget(&dlg, footerArt, kFooterIconSize)) {
            foot->Add(icon, 0, wxLEFT | wxTOP, 8);
            shown.icons.push_back(U(footerArt));
        }
    const size_t open = footer.find("<a href=\"");
    const size_t quote = open == std::string::npos ? open : footer.find('"', open + 9);
    const size_t label = quote == std::string::npos ? quote : footer.find('>', quote);
    const size_t close = label == std::string::npos ? label : footer.find("</a>", label);
    if (close == std::string::npos) {
        addText(footTexts, footer, false);
    } else {
        const std::string address = footer.substr(open + 9, quote - open - 9);
        const std::string text = footer.substr(label + 1, close - label - 1);
        addText(footTexts, footer.substr(0, open), false);
        if (request.onLink) {
            auto* link = new wxHyperlinkCtrl(&dlg, wxID_ANY, W(text), W(address));
            link->Bind(wxEVT_HYPERLINK, [&request, &dlg, address](wxHyperlinkEvent&) {
                if (!request.CallLink(address))
                    dlg.EndModal(wxID_CANCEL);  // as Cancel would
            });
            footTexts->Add(link, 0, wxLEFT | wxRIGHT, 8);
        } else {
            addText(footTexts, text, false);
        }
        addText(footTexts, footer.substr(close + 4), false);
    }
    foot->Add(footTexts, 1, wxEXPAND);
    sizer->Add(foot, 0, wxEXPAND);
    dlg.SetSizerAndFit(sizer);
    dlg.Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& ev) {
        if (request.allowCancel)
            dlg.EndModal(wxID_CANCEL);
        else
            ev.Veto();
    });
    // The marquee moves every 50 ms; the dialog's timer runs every 200 ms
    // and may click a button.
    wxTimer timer(&dlg);
    int ticks = 0;
    if (marquee || request.onTimer) {
        dlg.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (marquee)
                marquee->Pulse();
            if (!request.onTimer || ++ticks % 4 != 0)
                return;
            if (const int button = request.CallTimer(); button != 0 && dlg.IsModal()) {
                chosen = button;
                dlg.EndModal(wxID_OK);
            }
        });
        timer.Start(50);
    }
    Impl::ShownTaskDialog* const outer = m->taskDialog;
    m->taskDialog = &shown;
    // The dialog's hooks and whatever else runs meanwhile end, when they
    // fail, the handler that waits here, not the toolkit's loop.
    AfxWaitIn([&] {
        dlg.ShowModal();
        timer.Stop();
        m->taskDialog = outer;
    });
    TaskDialogResult result;
    result.button = chosen;
    for (auto& [radio, id] : radios)
        if (radio->GetValue())
            result.radio = id;
    result.verified = shown.verify && shown.verify->GetValue();
    return result;
}

void CWxHost::ActivateTaskDialog()
{
    if (!wxTheApp)
        return;
    Impl* impl = m.get();
    wxTheApp->CallAfter([impl] {
        if (!impl->Alive() || !impl->taskDialog)
            return;
        wxDialog* dlg = impl->taskDialog->dialog;
        if (dlg->IsIconized())
            dlg->Iconize(false);
        dlg->Raise();
    });
}
