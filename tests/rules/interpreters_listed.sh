#!/usr/bin/env bash
# Every interpreter that a script of ours names is installed by set-up: Debian has it in every
# system, or scripts/packages.txt lists its package.
#   interpreters_listed.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
listed=$(sed 's/#.*//' scripts/packages.txt)
failed=0

for script in run test scripts/* tests/*/*.sh; do
    interpreter=$(sed -n '1s|^#!/usr/bin/env \([^ ]*\).*|\1|p' "$script")
    [[ $interpreter ]] || continue
    grep -qx "$interpreter" <<<"$listed" && continue
    [[ $(dpkg-query --show --showformat='${Essential}' "$interpreter" 2>/dev/null) == yes ]] &&
        continue
    echo "FAILED: $script runs on $interpreter, which scripts/packages.txt does not list"
    failed=1
done
exit $failed
