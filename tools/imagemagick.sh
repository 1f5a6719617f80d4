# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
# Sourced by the asset scripts: `im` and `imid` run ImageMagick 7's magick, or 6's convert and identify.
if command -v magick >/dev/null 2>&1; then
  im() { magick "$@"; }
  imid() { magick identify "$@"; }
elif command -v convert >/dev/null 2>&1; then
  im() { convert "$@"; }
  imid() { identify "$@"; }
else
  echo "$(basename "$0"): ImageMagick is missing (tools/install-deps.sh assets installs it)" >&2
  exit 1
fi
