#!/bin/sh
# The sample remote-support program of the launcher's tests. It notes its
# process id in $ZIRBO_SAMPLE_MARKS and leaves a child behind that ends only
# when the test writes a line into the pipe "release" there; the child notes
# its end before it goes.
marks="$ZIRBO_SAMPLE_MARKS"
sh -c 'echo $$ > "$1/grandchild.pid"; read line < "$1/release"; echo ended > "$1/grandchild.ended"' sample "$marks" &
echo $$ > "$marks/program.pid"
exit 0
