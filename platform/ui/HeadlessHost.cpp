/*
 * Stands in for the screen and the user: prompts are answered from queues of scripted answers, and
 * most are recorded for later inspection. Each answer is taken from the front of its queue and
 * used once. Without one, message boxes and task dialogs fall back to their defaults, file and
 * print dialogs are cancelled, and an unanswered modal dialog or preview is closed. Such leftovers
 * and answers that do not fit are collected in m_problems, so that a run goes on instead of
 * hanging.
 */
#include "platform/ui/HeadlessHost.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PreviewFrame.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

std::vector<int> MessageBoxButtons(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int MessageBoxDefaultButton(UINT type)
{
    std::vector<int> buttons = MessageBoxButtons(type);
    // The default button's number sits in bits 8 and up: MB_YESNO with MB_DEFBUTTON2 (0x100) gives
    // index 1, IDNO. An index beyond the box's buttons falls back to the first.
    size_t index = (type & MB_DEFMASK) >> 8;
    return buttons[index < buttons.size() ? index : 0];
}

CHeadlessHost::CHeadlessHost() = default;

INT_PTR CHeadlessHost::RunModal(CDialog& dlg)
{
    const UINT id = dlg.GetTemplateId();
    // Noted before pumping, so a dialog opened while this one runs comes after it in the list.
    m_dialogsRun.push_back(id);
    CMessageQueue::Get().Pump();
    // The queued messages were the dialog's only chance to be answered. Ending it here keeps the
    // program from waiting for a user who does not exist.
    if (!dlg.IsEnded()) {
        m_problems.push_back("Dialog " + std::to_string(id) + " blieb ohne Antwort offen");
        dlg.EndDialog(IDCANCEL);
    }
    return dlg.GetResult();
}

int CHeadlessHost::MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT helpId)
{
    MessageRecord record;
    record.text = text;
    record.caption = caption;
    record.type = type;
    record.icon = type & MB_ICONMASK;
    record.buttons = MessageBoxButtons(type);
    record.defaultButton = MessageBoxDefaultButton(type);
    record.helpId = helpId;
    record.answer = record.defaultButton;
    if (!m_boxAnswers.empty()) {
        int answer = m_boxAnswers.front();
        m_boxAnswers.pop_front();
        // An answer the box does not offer is used up and reported, and the default stands: IDYES
        // for a box with OK and Cancel returns its default button.
        if (std::find(record.buttons.begin(), record.buttons.end(), answer) != record.buttons.end())
            record.answer = answer;
        else
            m_problems.push_back("Antwort " + std::to_string(answer) + " passt nicht zur Meldung \"" + text + "\"");
    }
    m_messages.push_back(record);
    return record.answer;
}

int CHeadlessHost::RunTaskDialogTimer(const TaskDialogDesc& request)
{
    // The dialog's timer on the real clock: what it waits for happens on
    // other threads. A dialog that never ends is a fault of the test run.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // A result other than 0 from the timer call is the button that ends the dialog. The steady
    // clock keeps the limit independent of changes to the system time.
    while (std::chrono::steady_clock::now() < limit) {
        if (const int button = request.CallTimer())
            return button;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_problems.push_back("die Aufgabe \"" + request.mainInstruction + "\" wurde nie beendet");
    return IDCANCEL;
}

TaskDialogResult CHeadlessHost::TaskDialog(CWnd* owner, const TaskDialogDesc& request)
{
    // The dialog's hooks run while the program waits in it.
    return AfxWaitIn([&] { return RunTaskDialog(request); });
}

TaskDialogResult CHeadlessHost::RunTaskDialog(const TaskDialogDesc& request)
{
    // Runs before the queues are read, so an answer the hook queues still counts for this dialog.
    if (m_taskDialogHook)
        m_taskDialogHook(request);
    TaskDialogResult answer;
    // The button falls back in steps: the request's default, its first own button, its first
    // common button, IDOK.
    answer.button = request.defaultButton;
    if (!answer.button)
        answer.button = !request.buttons.empty()         ? request.buttons.front().id
                        : !request.commonButtons.empty() ? request.commonButtons.front()
                                                         : IDOK;
    answer.radio = request.defaultRadio ? request.defaultRadio
                                        : (!request.radioButtons.empty() ? request.radioButtons.front().id : 0);
    answer.verified = request.verificationChecked;
    // The timer runs only when no answer is scripted; a scripted answer ends the dialog without
    // waiting for it.
    if (m_taskAnswers.empty() && request.onTimer) {
        answer.button = RunTaskDialogTimer(request);
    } else if (!m_taskAnswers.empty()) {
        // Copied before the pop, which destroys the queue's element; the callbacks below run while
        // the script is still in use.
        const TaskScript script = m_taskAnswers.front();
        m_taskAnswers.pop_front();
        // A script without clicks replaces the whole answer, including the radio button and the
        // verification state set above.
        if (!script.byClicks) {
            answer = script.answer;
        } else {
            answer.button = script.answer.button;
            bool failed = false;
            for (int radio : script.radioClicks) {
                // A radio button the dialog does not offer is reported and skipped; the clicks
                // after it are still played.
                if (std::none_of(request.radioButtons.begin(), request.radioButtons.end(),
                                 [radio](const TaskDialogButton& offered) { return offered.id == radio; })) {
                    m_problems.push_back("Optionsfeld " + std::to_string(radio) + " fehlt in der Aufgabe \"" +
                                         request.mainInstruction + "\"");
                    continue;
                }
                // Set before the callback, so a click that fails leaves its radio button in the
                // answer. With clicks on 101 and 102 that both succeed, the answer ends at 102.
                answer.radio = radio;
                if (!request.CallRadioClick(radio, answer.verified)) {
                    failed = true;
                    break;
                }
            }
            // The verification click comes after the radio clicks and is left out when one of them
            // failed. It toggles: a box checked at the start ends unchecked.
            if (failed)
                answer.button = IDCANCEL;  // as the failed click left it
            else if (script.verificationClick && request.verificationText.empty())
                m_problems.push_back("die Aufgabe \"" + request.mainInstruction + "\" hat kein Bestätigungsfeld");
            else if (script.verificationClick)
                answer.verified = !answer.verified;
        }
    }
    // At most one link click is played per dialog. A dialog without a link handler leaves it in
    // the queue for a later one. A failing click overrides the button chosen above, even a
    // scripted one.
    if (!m_linkClicks.empty() && request.onLink) {
        const std::string link = m_linkClicks.front();
        m_linkClicks.pop_front();
        if (!request.CallLink(link))
            answer.button = IDCANCEL;
    }
    m_taskDialogs.push_back(TaskDialogRecord{request, answer});
    return answer;
}

namespace {

// The next scripted path; a picker without one is cancelled.
std::optional<std::string> TakeAnswer(std::deque<std::optional<std::string>>& answers)
{
    // An empty result has two sources: nothing was scripted, or the script holds an empty entry,
    // which cancels this one picker and leaves the following answers in place.
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<std::string> CHeadlessHost::PromptFileName(CWnd* owner, const FileDialogDesc& request)
{
    // Recorded before the answer is taken, so cancelled dialogs are listed too.
    m_fileDialogs.push_back(request);
    return TakeAnswer(m_fileAnswers);
}

std::optional<std::string> CHeadlessHost::BrowseForFolder(CWnd* owner, const FolderDialogDesc& request)
{
    return TakeAnswer(m_folderAnswers);
}

UINT CHeadlessHost::TrackPopupMenu(CWnd* owner, const CMenu& menu, int x, int y)
{
    PopupMenuRecord record;
    for (const CMenu::Item& item : menu.GetItems())
        record.items.push_back({item.id, item.text, item.flags});
    record.x = x;
    record.y = y;
    // The scripted command is returned as it stands, without a check against the menu's items.
    if (!m_popupAnswers.empty()) {
        record.answer = m_popupAnswers.front();
        m_popupAnswers.pop_front();
    }
    m_popupMenus.push_back(record);
    return record.answer;
}

std::optional<std::string> CHeadlessHost::GetClipboard(const std::string& format)
{
    auto it = m_clipboard.find(format);
    if (it == m_clipboard.end())
        return std::nullopt;
    return it->second;
}

SYSTEMTIME CHeadlessHost::GetLocalTime()
{
    // A set time stands still, which makes results that depend on the date repeatable.
    if (m_localTime)
        return *m_localTime;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SYSTEMTIME st;
    // std::tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    st.wYear = static_cast<WORD>(local.tm_year + 1900);
    st.wMonth = static_cast<WORD>(local.tm_mon + 1);
    st.wDayOfWeek = static_cast<WORD>(local.tm_wday);
    st.wDay = static_cast<WORD>(local.tm_mday);
    st.wHour = static_cast<WORD>(local.tm_hour);
    st.wMinute = static_cast<WORD>(local.tm_min);
    st.wSecond = static_cast<WORD>(local.tm_sec);
    return st;
}

bool CHeadlessHost::PrintDialog(CWnd* owner, CPrintDialogData& data, bool bReturnDefault)
{
    // Asking for the default printer shows no dialog, so it is neither recorded nor does it use up
    // an answer.
    if (bReturnDefault)
        return Host::PrintDialog(owner, data, true);
    m_printDialogs.push_back(data);
    if (m_printAnswers.empty())
        return false;
    std::optional<CPrintDialogData> answer = std::move(m_printAnswers.front());
    m_printAnswers.pop_front();
    // An empty entry is a scripted cancel; the caller's data stays untouched, as it does without
    // any answer.
    if (!answer)
        return false;
    data = *answer;
    return true;
}

void CHeadlessHost::ShowPreview(CPreviewFrame& preview)
{
    // Only the address is kept, so ClosePreview has to be called before the preview is destroyed.
    m_previews.push_back(&preview);
}

void CHeadlessHost::ClosePreview(CPreviewFrame& preview)
{
    m_previews.erase(std::remove(m_previews.begin(), m_previews.end(), &preview), m_previews.end());
}

// The time passed in is ignored; each call plays one step on the newest open preview.
void CHeadlessHost::WaitForUser(DWORD)
{
    // The user's action is entered while the program waits.
    AfxWaitIn([this] { ActOnPreview(); });
}

void CHeadlessHost::ActOnPreview()
{
    if (m_previews.empty())
        return;
    CPreviewFrame& preview = *m_previews.back();
    // Without an action left the preview is closed, since a caller waiting for it to close would
    // otherwise wait forever.
    if (m_previewActions.empty()) {
        m_problems.push_back("Vorschau '" + preview.GetTitle() + "' blieb ohne Antwort offen");
        preview.Close();
        return;
    }
    // Taken off the queue before it runs, because the action may close the preview or lead to
    // another wait, which must find the next action.
    auto action = std::move(m_previewActions.front());
    m_previewActions.pop_front();
    action(preview);
}
