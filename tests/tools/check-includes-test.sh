#!/usr/bin/env bash
# The include check refuses each kind of forbidden include in a tiny source
# tree and passes the allowed ones. Prints "N passed, M failed".
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
check="$repo/tools/check-includes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0

# tree <name> <file> <include line>: a tree with the real layer order and one file.
tree() {
  local dir="$work/$1"
  mkdir -p "$dir/cmake" "$dir/$(dirname "$2")"
  cp "$repo/cmake/layers.txt" "$dir/cmake/"
  printf '%s\n' "$3" > "$dir/$2"
  echo "$dir"
}

# expect <refused|allowed> <file> <include line>
expect() {
  local want=$1 file=$2 line=$3 dir out rc
  dir=$(tree "case$((passed + failed))" "$file" "$line")
  out=$("$check" "$dir" 2>&1); rc=$?
  if [[ $want == refused && $rc -eq 1 && -n $out ]] || [[ $want == allowed && $rc -eq 0 ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $file with '$line' should be $want (exit $rc): $out"
  fi
}

# upward includes, folders that do not exist yet included
expect refused calc/Bad.cpp         '#include "app/QDLohnApp.h"'
expect refused values/Bad.h         '#include "util/MessageBox.h"'
expect refused util/Bad.cpp         '#include "db/DBDatabase.h"'
expect refused db/Bad.cpp           '#include "forms/ComboData.h"'
expect refused app/Bad.cpp          '#include "document/DBDoc.h"'
expect refused payroll/Bad.cpp      '#include "dialogs/master/DienstnehmerDlg.h"'
expect refused dialogs/payroll/Bad.cpp '#include "reports/MainView.h"'
expect refused reports/sv/Bad.cpp   '#include "reports/payments/Sepa.h"'
expect refused platform/os/Bad.cpp  '#include "values/DateTime.h"'
expect refused platform/os/Bad.cpp  '#include "platform/ui/Wnd.h"'
expect refused db/Bad.cpp           '#include "tests/support/TempFolder.h"'
expect refused online/Bad.cpp       '#include "launcher/Launcher.h"'
expect refused launcher/Bad.cpp     '#include "util/Files.h"'
expect refused setup/Bad.cpp        '#include "app/App.h"'
expect refused elsewhere/Bad.cpp    '#include <string>'
# Linux library and system headers above platform/
expect refused db/Bad.cpp           '#include <sqlite3.h>'
expect refused forms/Bad.cpp        '#include <wx/button.h>'
expect refused values/Bad.cpp       '#include <unicode/ucol.h>'
expect refused reports/Bad.cpp      '#include <cairo.h>'
expect refused reports/Bad.cpp      '#include <pango/pangocairo.h>'
expect refused online/Bad.cpp       '#include <curl/curl.h>'
expect refused online/Bad.cpp       '#include <pugixml.hpp>'
expect refused util/Bad.cpp         '#include <unistd.h>'
expect refused document/Bad.cpp     '#include <fcntl.h>'
expect refused util/Bad.cpp         '#include <sys/stat.h>'
expect refused util/Bad.cpp         '#include <dlfcn.h>'
expect refused calc/Bad.cpp         '#include <pthread.h>'
expect refused app/main.cpp         '#include <unistd.h>'
# what is allowed
expect allowed calc/Good.cpp        '#include "values/DateTime.h"'
expect allowed db/Good.cpp          '  #  include "platform/dao/DaoDatabase.h"'
expect allowed reports/payments/Good.cpp '#include "reports/sv/Meldung.h"'
expect allowed launcher/Good.cpp    '#include "platform/os/Spawn.h"'
expect allowed platform/dao/Good.cpp '#include <sqlite3.h>'
expect allowed platform/os/Good.cpp '#include <sys/wait.h>'
expect allowed calc/data/Good.cpp   '#include "calc/BerDaten.h"'
expect allowed app/main.cpp         '#include "reports/MainView.h"'
expect allowed tests/db/Good.cpp    '#include <sqlite3.h>'
expect allowed util/Good.cpp        '#include <string>'

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
