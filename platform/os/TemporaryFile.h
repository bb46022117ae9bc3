// The hidden files the program's atomic writer (AtomicWriter.h, the one way
// a file is written whole) builds beside a file before they take its name
// in one rename. Each carries the process that writes it:
//   ".<name>.<purpose>-<pid>.<start>@<host>-<six random characters>"
// with the process id, the process's start time in clock ticks since boot
// and the computer's name. A writer killed before its rename leaves such a
// file (and the journal the database engine keeps beside it) with payroll
// data in it; OsRemoveStaleTemporaries recognises those of processes of this
// computer that no longer run and removes them. Files of running processes,
// of other computers (a shared folder) and every other file stay.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A new name beside path (in its folder) for purpose, a word of lower-case
// letters; the file is not created.
std::string OsTemporaryName(const std::string& path, const std::string& purpose);

// Creates a new temporary file beside path for purpose, readable and
// writable by its owner only (0600); the descriptor (open for reading and
// writing) or -1 with errno. temporary receives its path.
int OsCreateTemporary(const std::string& path, const std::string& purpose, std::string& temporary);

// TRUE when name (a file name without folder, a journal's included) is a
// temporary file of a process of this computer that no longer runs.
bool OsIsStaleTemporary(const std::string& name);

// Removes the stale temporary files of folder (empty: the current folder),
// after it has carried out the rename lists of processes that ended; the
// names of the files removed.
std::vector<std::string> OsRemoveStaleTemporaries(const std::string& folder);

// A temporary and the final name it is to take, both in one folder.
struct OsRenamePair {
    std::string from;
    std::string to;
};

// Renames the temporaries of moves over their final names as one step that
// a kill cannot split: the list of moves is written first and takes its own
// name (".<first name>.umbenennen-<process>...") in one rename; the moves
// follow and the list is removed. A list left by a process that ended is
// carried out by OsRemoveStaleTemporaries before it removes anything, so a
// set of files (the volumes of a backup) is either all old or all new. The
// number of moves done; fewer than all with errno when one failed. The
// atomic writer's commit of a set (OsCommitTogether) is its caller: files
// are written through the writer, not renamed here directly.
std::size_t OsRenameTogether(const std::vector<OsRenamePair>& moves);
