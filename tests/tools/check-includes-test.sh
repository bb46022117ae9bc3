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
tree="$work/tree"
mkdir -p "$tree/cmake"
cp "$repo/cmake/layers.txt" "$tree/cmake/"
cases=()
declare -A lines=()

# expect <refused|allowed> <file> <include line>: one more include in the
# tree; a "Bad" or "Good" file gets a name of its own per case.
expect() {
  local file=${2/Bad/Case${#cases[@]}}
  file=${file/Good/Case${#cases[@]}}
  lines[$file]+="$3"$'\n'
  local breaks=${lines[$file]//[^$'\n']/}
  cases+=("$1 $file:${#breaks} $3")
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
expect refused reports/Bad.cpp      '#include "program/Main.h"'
expect refused program/Bad.cpp      '#include "launcher/Launcher.h"'
expect refused elsewhere/Bad.cpp    '#include <string>'
# Linux library and system headers above platform/
expect refused db/Bad.cpp           '#include <sqlite3.h>'
expect refused forms/Bad.cpp        '#include <wx/button.h>'
expect refused values/Bad.cpp       '#include <unicode/ucol.h>'
expect refused reports/Bad.cpp      '#include <cairo.h>'
expect refused reports/Bad.cpp      '#include <pango/pangocairo.h>'
expect refused reports/Bad.cpp      '#include <ft2build.h>'
expect refused reports/Bad.cpp      '#include <fontconfig/fontconfig.h>'
expect refused platform/gdi/Bad.cpp '#include "platform/wx/WxHost.h"'
expect refused online/Bad.cpp       '#include <curl/curl.h>'
expect refused online/Bad.cpp       '#include <pugixml.hpp>'
expect refused util/Bad.cpp         '#include <unistd.h>'
expect refused document/Bad.cpp     '#include <fcntl.h>'
expect refused util/Bad.cpp         '#include <sys/stat.h>'
expect refused util/Bad.cpp         '#include <dlfcn.h>'
expect refused calc/Bad.cpp         '#include <pthread.h>'
expect refused program/main.cpp     '#include <unistd.h>'
# what is allowed
expect allowed calc/Good.cpp        '#include "values/DateTime.h"'
expect allowed db/Good.cpp          '  #  include "platform/dao/DaoDatabase.h"'
expect allowed reports/payments/Good.cpp '#include "reports/sv/Meldung.h"'
expect allowed launcher/Good.cpp    '#include "platform/os/Spawn.h"'
expect allowed platform/dao/Good.cpp '#include <sqlite3.h>'
expect allowed platform/gdi/Good.cpp '#include <cairo-pdf.h>'
expect allowed platform/gdi/Good.cpp '#include <pango/pangocairo.h>'
expect allowed platform/wx/Good.cpp '#include "platform/gdi/CairoDC.h"'
expect allowed reports/Good.cpp     '#include "platform/gdi/DC.h"'
expect allowed platform/os/Good.cpp '#include <sys/wait.h>'
expect allowed calc/data/Good.cpp   '#include "calc/BerDaten.h"'
expect allowed program/main.cpp     '#include "reports/MainView.h"'
expect allowed tests/db/Good.cpp    '#include <sqlite3.h>'
expect allowed util/Good.cpp        '#include <string>'

folders=()
for file in "${!lines[@]}"; do folders+=("$tree/${file%/*}"); done
mkdir -p "${folders[@]}"
for file in "${!lines[@]}"; do printf '%s' "${lines[$file]}" > "$tree/$file"; done
out=$'\n'$("$check" "$tree" 2>&1)
rc=$?
if [[ $rc -eq 1 ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: exit $rc, not 1"; fi
for c in "${cases[@]}"; do
  read -r want place line <<< "$c"
  file=${place%%:*}
  # a file outside every layer is named once, without a line
  if [[ $out == *$'\n'"$place: "* || $out == *$'\n'"$file: lies in no folder"* ]]; then
    got=refused
  else
    got=allowed
  fi
  if [[ $got == "$want" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $place '$line' should be $want"
  fi
done
[[ $failed -eq 0 ]] || echo "$out"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
