// What programs of one user tell each other beside their named objects:
// - the request of a second start to the first instance that holds the
//   single-instance marker, "come to the front": the first instance listens
//   on a local socket in the named-object folder (NamedObject.h) and answers
//   whether it had a window to show. Only processes of the same user are
//   heard: the peer's credentials are checked on every connection.
// - a hand-over note: a one-time mark that a program leaves in the same
//   folder for the program it is about to start (the consent the user gave
//   in the one, which the other must not ask again). The note counts only
//   while it is fresh, a file of this user that nobody else may write, and it
//   is used up when taken.
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>
#include <memory>
#include <string>

class CActivationListener {
public:
    CActivationListener();
    ~CActivationListener();
    CActivationListener(const CActivationListener&) = delete;
    CActivationListener& operator=(const CActivationListener&) = delete;

    // Listens under the name (the single-instance marker's name); every
    // request runs onRequest on the listener's own thread, whose answer (a
    // window came to the front) goes back to the asker. FALSE when the
    // socket cannot be made.
    BOOL Listen(const std::string& name, std::function<BOOL()> onRequest);
    // Stops listening and waits for the listener's thread.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// Asks the first instance listening under the name to come to the front;
// TRUE when it answered that it did, FALSE when none listens, it has no
// window to show, or it gave no answer within timeoutMs.
BOOL RequestActivation(const std::string& name, DWORD timeoutMs);

// Leaves the note under the name, replacing an older one; FALSE when it
// cannot be written.
BOOL LeaveHandOverNote(const std::string& name);
// Takes the note: TRUE when one was there, not older than maxAgeSeconds,
// and a plain file of this user that only the user may write; the note is
// gone afterwards in every case.
BOOL TakeHandOverNote(const std::string& name, int maxAgeSeconds);
