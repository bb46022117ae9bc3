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

#include <string>

int CWxHost::MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT helpId)
{
    long style = 0;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        style = wxOK | wxCANCEL;
        break;
    case MB_YESNO:
        style = wxYES_NO;
        break;
    case MB_YESNOCANCEL:
        style = wxYES_NO | wxCANCEL;
        break;
    default:
        style = wxOK;
        break;
    }
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        style |= wxICON_ERROR;
        break;
    case MB_ICONQUESTION:
        style |= wxICON_QUESTION;
        break;
    case MB_ICONWARNING:
        style |= wxICON_WARNING;
        break;
    case MB_ICONINFORMATION:
        style |= wxICON_INFORMATION;
        break;
    default:
        break;
    }
    if ((type & MB_DEFMASK) == MB_DEFBUTTON2 && (type & MB_TYPEMASK) != MB_OK)
        style |= (type & MB_TYPEMASK) == MB_OKCANCEL ? wxCANCEL_DEFAULT : wxNO_DEFAULT;
    wxMessageDialog box(owner ? m->Widget(*owner) : nullptr, W(text), W(caption), style);
    switch (box.ShowModal()) {
    case wxID_YES:
        return IDYES;
    case wxID_NO:
        return IDNO;
    case wxID_CANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

TaskDialogResult CWxHost::TaskDialog(CWnd* owner, const TaskDialogDesc& request)
{
    wxDialog dlg(owner ? m->Widget(*owner) : nullptr, wxID_ANY, W(request.windowTitle));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto addText = [&](const std::string& text, bool bold) {
        if (text.empty())
            return;
        auto* label = new wxStaticText(&dlg, wxID_ANY, W(text));
        if (bold)
            label->SetFont(label->GetFont().Bold());
        label->Wrap(request.width > 0 ? request.width * 7 / 4 : 480);
        sizer->Add(label, 0, wxALL, 8);
    };
    addText(request.mainInstruction, true);
    addText(request.content, false);
    wxGauge* marquee = nullptr;
    if (request.marqueeProgressBar) {
        marquee = new wxGauge(&dlg, wxID_ANY, 100);
        sizer->Add(marquee, 0, wxALL | wxEXPAND, 8);
    }
    Impl::ShownTaskDialog shown;
    shown.dialog = &dlg;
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
            radio->Bind(wxEVT_RADIOBUTTON, [&request, &shown, id = r.id](wxCommandEvent&) {
                bool verified = shown.verify && shown.verify->GetValue();
                request.onRadioClick(id, verified);
                if (shown.verify)
                    shown.verify->SetValue(verified);
            });
    }
    int chosen = IDCANCEL;
    auto addButton = [&](int id, const std::string& text) {
        auto* button = new wxButton(&dlg, wxID_ANY, W(text));
        button->Bind(wxEVT_BUTTON, [&, id](wxCommandEvent&) {
            chosen = id;
            dlg.EndModal(wxID_OK);
        });
        if (id == request.defaultButton)
            button->SetDefault();
        sizer->Add(button, 0, wxALL | (request.commandLinks ? wxEXPAND : 0), 4);
        shown.buttons.emplace_back(button, id);
    };
    for (const TaskDialogButton& b : request.buttons)
        addButton(b.id, b.text);
    static const std::map<int, const char*> common{{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}, {IDYES, "&Ja"},
                                                  {IDNO, "&Nein"}, {IDRETRY, "&Wiederholen"}, {IDCLOSE, "&Schließen"}};
    for (int id : request.commonButtons)
        addButton(id, common.count(id) ? common.at(id) : "OK");
    if (!request.verificationText.empty()) {
        shown.verify = new wxCheckBox(&dlg, wxID_ANY, W(request.verificationText));
        shown.verify->SetValue(request.verificationChecked);
        sizer->Add(shown.verify, 0, wxALL, 8);
    }
    // A link of the footer, <a href="address">text</a>, is a link control
    // that hands its address to the caller.
    const std::string& footer = request.footer;
    const size_t open = footer.find("<a href=\"");
    const size_t quote = open == std::string::npos ? open : footer.find('"', open + 9);
    const size_t label = quote == std::string::npos ? quote : footer.find('>', quote);
    const size_t close = label == std::string::npos ? label : footer.find("</a>", label);
    if (close == std::string::npos) {
        addText(footer, false);
    } else {
        const std::string address = footer.substr(open + 9, quote - open - 9);
        const std::string text = footer.substr(label + 1, close - label - 1);
        addText(footer.substr(0, open), false);
        if (request.onLink) {
            auto* link = new wxHyperlinkCtrl(&dlg, wxID_ANY, W(text), W(address));
            link->Bind(wxEVT_HYPERLINK, [&request, address](wxHyperlinkEvent&) { request.onLink(address); });
            sizer->Add(link, 0, wxLEFT | wxRIGHT, 8);
        } else {
            addText(text, false);
        }
        addText(footer.substr(close + 4), false);
    }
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
            if (const int button = request.onTimer(); button != 0 && dlg.IsModal()) {
                chosen = button;
                dlg.EndModal(wxID_OK);
            }
        });
        timer.Start(50);
    }
    Impl::ShownTaskDialog* const outer = m->taskDialog;
    m->taskDialog = &shown;
    dlg.ShowModal();
    timer.Stop();
    m->taskDialog = outer;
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

bool CWxHost::UserClickTaskDialogRadio(int id)
{
    if (!m->taskDialog)
        return false;
    for (auto& [radio, radioId] : m->taskDialog->radios) {
        if (radioId != id)
            continue;
        radio->SetValue(true);
        RaiseCommand(radio, wxEVT_RADIOBUTTON, 1);
        return true;
    }
    return false;
}

bool CWxHost::UserPressTaskDialogButton(int id)
{
    if (!m->taskDialog)
        return false;
    for (auto& [button, buttonId] : m->taskDialog->buttons) {
        if (buttonId == id) {
            RaiseCommand(button, wxEVT_BUTTON, 0);
            return true;
        }
    }
    return false;
}

std::optional<TaskDialogResult> CWxHost::TaskDialogState() const
{
    if (!m->taskDialog)
        return std::nullopt;
    TaskDialogResult state;
    for (auto& [radio, id] : m->taskDialog->radios)
        if (radio->GetValue())
            state.radio = id;
    state.verified = m->taskDialog->verify && m->taskDialog->verify->GetValue();
    return state;
}

bool CWxHost::SaveTaskDialogScreenshot(const std::string& path)
{
    return m->taskDialog && SaveWidgetScreenshot(m->taskDialog->dialog, path);
}
