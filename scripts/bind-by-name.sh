#!/usr/bin/env bash
# Rewrites class-database bindings whose registered name is the member's own
# name into the helpers that take the name from the member:
#   c.method("Play", &AudioSource::Play)        ->  ZX_METHOD(AudioSource, Play)
#   c.field("loop", &AudioSource::loop)         ->  ZX_FIELD(AudioSource, loop)
#   c.staticField("volume", &Listener::volume)  ->  ZX_STATIC_FIELD(Listener, volume)
#   c.instance(&Menu::instance)                 ->  ZX_INSTANCE(Menu)
# Bindings under another name (aliases), lambdas and properties stay as they
# are, and so do calls split over several lines. Prints the files it changed.
#   bash scripts/bind-by-name.sh DIR_OR_FILE...
set -euo pipefail
[[ $# -gt 0 ]] || { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

id='[A-Za-z_][A-Za-z0-9_]*'
cls='[A-Za-z_][A-Za-z0-9_:]*'
mapfile -t files < <(grep -rlE --include='*.cpp' --include='*.h' \
  "c\\.(method|field|staticField)\\(\"($id)\", &$cls::|c\\.instance\\(&$cls::instance\\)" "$@" || true)
for file in "${files[@]}"; do
  before=$(md5sum <"$file")
  sed -i -E -e "/^#define/b" \
    -e "s/\\bc\\.method\\(\"($id)\", &($cls)::\\1\\)/ZX_METHOD(\\2, \\1)/g" \
    -e "s/\\bc\\.field\\(\"($id)\", &($cls)::\\1\\)/ZX_FIELD(\\2, \\1)/g" \
    -e "s/\\bc\\.staticField\\(\"($id)\", &($cls)::\\1\\)/ZX_STATIC_FIELD(\\2, \\1)/g" \
    -e "s/\\bc\\.instance\\(&($cls)::instance\\)/ZX_INSTANCE(\\1)/g" \
    "$file"
  [[ $(md5sum <"$file") == "$before" ]] || echo "$file"
done
