#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
# SPDX-License-Identifier: MIT
"""What `cmake --install` and the Debian package put on a machine, checked from outside.

InstallTree installs the build into a temporary prefix; DebianPackage builds the .deb with cpack into a
temporary folder, reads it with dpkg-deb and has lintian check it. Both compare the files with the list
below, run the desktop's own checkers on them and hold the version, the app id and the command name to
the build's.

The build passes: VINTARO_BUILD_DIR, VINTARO_VERSION (project()'s), CMAKE_COMMAND, CPACK_COMMAND.
The program itself is only ever run with --help and --version, with no display and no reachable bus.
"""

import configparser
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from datetime import datetime
from pathlib import Path

BUILD = Path(os.environ["VINTARO_BUILD_DIR"])
VERSION = os.environ["VINTARO_VERSION"]
CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
CPACK = os.environ.get("CPACK_COMMAND", "cpack")
SOURCE = Path(__file__).resolve().parents[2]

APP_ID = "io.github.kestu.Vintaro"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
DESKTOP = f"share/applications/{APP_ID}.desktop"
METAINFO = f"share/metainfo/{APP_ID}.metainfo.xml"
MAN_PAGE = "share/man/man1/vintaro.1.gz"
CHANGELOG = "share/doc/vintaro/changelog.gz"
COPYRIGHT = "share/doc/vintaro/copyright"
# Every file an install holds, relative to the prefix, and nothing else: a library, header or test
# that starts to install itself shows up here.
FILES = {
    "bin/vintaro",
    DESKTOP,
    METAINFO,
    MAN_PAGE,
    CHANGELOG,
    COPYRIGHT,
    f"share/dbus-1/interfaces/{APP_ID}.xml",  # the interface scripts call
    *(f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES),
}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The desktop entry's and the metainfo's Chinese: Simplified, and Traditional in Taiwan's and Hong Kong's words.
CHINESE = ("zh_CN", "zh_TW", "zh_HK")
# The Simplified forms of the characters those texts use (the ones OpenCC changes to Traditional).
SIMPLIFIED = "[与个为体余关几务动发后启图声复并开录托执报换数时显机标湾点盘确简结绝统计记设译语过进选钟销锁闭间随驻]"


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=120, **kwargs)


def png_header(path):
    """(width, height, bit depth, colour type) from the PNG's IHDR chunk, which must come first."""
    data = path.read_bytes()[:33]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG")
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    return width, height, depth, colour


def program_output(binary, *args):
    """Runs the program with arguments that print and exit, on no display and with no bus to reach."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
               DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        result = run([str(binary), *args], env=env)
    if result.returncode != 0:
        raise AssertionError(f"{binary} {' '.join(args)} exited with {result.returncode}: {result.stderr}")
    return result.stdout


def deb822(text):
    """The paragraphs of a Debian control-style file as dicts; a field's continuation lines are joined to it
    with newlines, " ." standing for an empty line."""
    paragraphs = []
    for block in text.strip("\n").split("\n\n"):
        fields = {}
        for line in block.splitlines():
            if line.startswith((" ", "\t")):
                fields[name] += "\n" + ("" if line.strip() == "." else line[1:])
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        paragraphs.append(fields)
    return paragraphs


def option_names(text):
    """The options a text names, as written: "-h", "--dry-run"."""
    return set(re.findall(r"(?<![\w-])--?[a-z][a-z0-9-]*", text))


class InstalledFiles:
    """Checks shared by an installed prefix and an unpacked package: `self.root` is the prefix."""

    root: Path

    def desktop_entry(self):
        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str  # keys are case-sensitive, and carry [locale]
        parser.read(self.root / DESKTOP, encoding="utf-8")
        return parser["Desktop Entry"]

    def metainfo(self):
        return ET.parse(self.root / METAINFO).getroot()

    def man_page(self):
        return gzip.decompress((self.root / MAN_PAGE).read_bytes()).decode("ascii")  # troff reads no raw UTF-8

    def man_page_sections(self):
        """The page's sections by name, with troff's "\\-" read as "-"."""
        page = self.man_page().replace("\\-", "-")
        return {part.split("\n", 1)[0]: part for part in page.split("\n.SH ")[1:]}

    def test_files_are_those_listed(self):
        found = {str(p.relative_to(self.root)) for p in self.root.rglob("*") if p.is_file() or p.is_symlink()}
        self.assertEqual(found, FILES)
        self.assertTrue(os.access(self.root / "bin/vintaro", os.X_OK))

    def test_icons_are_rgba_pngs_of_their_folders_size(self):
        for n in ICON_SIZES:
            with self.subTest(size=n):
                width, height, depth, colour = png_header(self.root / f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png")
                self.assertEqual((width, height), (n, n))
                self.assertEqual((depth, colour), (8, 6), "8-bit RGBA")

    def test_checkers_pass(self):
        # (name, command, lines of output that do not count as a complaint)
        allowed_appstream = re.compile(r"^\s*(P: .*|\W*Validation was successful.*|\S+\.metainfo\.xml|)$")
        checkers = [
            ("desktop-file-validate", ["desktop-file-validate", self.root / DESKTOP], None),
            ("appstreamcli validate", ["appstreamcli", "validate", "--no-net", self.root / METAINFO], allowed_appstream),
            # The tree: the metainfo's launchable finds the desktop entry and the entry its icon.
            ("appstreamcli validate-tree", ["appstreamcli", "validate-tree", "--no-net", self.root], allowed_appstream),
            ("groff", ["groff", "-man", "-Tutf8", "-ww", "-z"], None),  # reads the page, uncompressed, on stdin
        ]
        for name, argv, allowed in checkers:
            with self.subTest(checker=name):
                if not shutil.which(argv[0]):
                    self.fail(f"{argv[0]} is missing (tools/install-deps.sh test installs it)")
                result = run([str(a) for a in argv], input=self.man_page() if name == "groff" else None)
                complaints = [line for line in (result.stdout + result.stderr).splitlines()
                              if not (allowed.match(line) if allowed else not line.strip())]
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertEqual(complaints, [])

    def test_desktop_entry_starts_the_installed_program_with_its_icon(self):
        entry = self.desktop_entry()
        self.assertEqual(entry["Exec"].split()[0], "vintaro")
        self.assertTrue((self.root / "bin" / entry["Exec"].split()[0]).is_file())
        self.assertEqual(entry["Icon"], APP_ID)
        for key in ("GenericName", "Comment", "Keywords"):
            for lang in CHINESE:
                with self.subTest(key=key, lang=lang):
                    self.assertIn(f"{key}[{lang}]", entry)
                    self.assertRegex(entry[f"{key}[{lang}]"], r"[\u4e00-\u9fff]", "written in Chinese")
                    if lang != "zh_CN":
                        self.assertNotRegex(entry[f"{key}[{lang}]"], SIMPLIFIED, "in Traditional characters")

    def test_metainfo_names_this_build(self):
        component = self.metainfo()
        self.assertEqual(component.get("type"), "desktop-application")
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable[@type='desktop-id']"), Path(DESKTOP).name)
        self.assertEqual([r.get("version") for r in component.iter("release")], [VERSION])
        binaries = [b.text for b in component.iterfind("provides/binary")]
        self.assertEqual(binaries, ["vintaro"])
        self.assertTrue((self.root / "bin" / binaries[0]).is_file())
        for image in component.iter("image"):
            self.assertRegex(image.text, r"^https://\S+/docs/screenshot\.png$")

    def test_metainfo_text_is_translated_piece_by_piece(self):
        # A paragraph or list item added in English without its Chinese counterpart leaves the counts apart.
        component = self.metainfo()
        description = component.find("description")
        for tag, parent in (("summary", component), ("p", description), ("li", description.find("ul"))):
            with self.subTest(tag=tag):
                items = parent.findall(tag)
                english = [e for e in items if e.get(XML_LANG) is None]
                self.assertGreater(len(english), 0)
                for lang in CHINESE:
                    chinese = [e for e in items if e.get(XML_LANG) == lang]
                    self.assertEqual(len(chinese), len(english), lang)
                    if lang != "zh_CN":
                        for e in chinese:
                            self.assertNotRegex("".join(e.itertext()), SIMPLIFIED, f"{lang} in Traditional characters")
                self.assertEqual(len(items), len(english) * (1 + len(CHINESE)), f"only English and {CHINESE}")

    def test_metainfo_names_every_language_of_the_window(self):
        # Chinese in the code, and one more for each translations/vintaro_<lang>.ts the build compiles in.
        languages = {lang.text: int(lang.get("percentage")) for lang in self.metainfo().iterfind("languages/lang")}
        translations = {ts.stem.split("_", 1)[1] for ts in (SOURCE / "translations").glob("vintaro_*.ts")}
        self.assertEqual(set(languages), {"zh_CN"} | translations)
        self.assertTrue(all(0 < share <= 100 for share in languages.values()), languages)

    def test_man_page_is_this_release(self):
        title = next(line for line in self.man_page().splitlines() if line.startswith(".TH "))
        release = self.metainfo().find("releases/release")
        self.assertIn(f" {VERSION}\"", title)
        self.assertIn(f" \"{release.get('date')}\" ", title)

    def test_man_page_and_help_name_the_same_options(self):
        # The page's options are the tags of its OPTIONS section's .TP items; --help's are its left column.
        # Neither may have one the other lacks, and the synopsis may use only those.
        sections = self.man_page_sections()
        lines = sections["OPTIONS"].splitlines()
        documented = option_names("\n".join(lines[i + 1] for i, line in enumerate(lines[:-1]) if line == ".TP"))
        help_text = program_output(self.root / "bin/vintaro", "--help")
        offered = option_names("\n".join(re.split(r"\s{2,}", line.strip())[0]
                                         for line in help_text.splitlines() if re.match(r"\s+-", line)))
        self.assertTrue({"-h", "--help", "-v", "--version", "--dry-run"} <= offered, offered)
        self.assertEqual(documented, offered)
        self.assertLessEqual(option_names(sections["SYNOPSIS"]), offered)

    def test_letters_do_what_their_long_options_do(self):
        binary = self.root / "bin/vintaro"
        for letter, name in (("-h", "--help"), ("-v", "--version")):
            with self.subTest(option=letter):
                self.assertEqual(program_output(binary, letter), program_output(binary, name))

    def test_changelog_opens_with_this_release(self):
        # Debian's format, made from CHANGELOG.md: the newest entry first, signed on the metainfo's release day.
        text = gzip.decompress((self.root / CHANGELOG).read_bytes()).decode("utf-8")
        self.assertRegex(text.splitlines()[0], rf"^vintaro \({re.escape(VERSION)}\) \w+; urgency=\w+$")
        signed = re.search(r"^ -- [^<>]+ <[^<>]+>  (.+)$", text, re.M).group(1)
        day = datetime.strptime(signed, "%a, %d %b %Y %H:%M:%S %z").date()
        self.assertEqual(day.isoformat(), self.metainfo().find("releases/release").get("date"))

    def test_copyright_is_machine_readable_and_holds_the_licence(self):
        # DEP-5: a header naming the format, then one paragraph for every file, with LICENSE's holder and text.
        header, files = deb822((self.root / COPYRIGHT).read_text(encoding="utf-8"))
        self.assertEqual(header["Format"], "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        self.assertEqual(header["Upstream-Name"], "Kestu Vintaro")
        licence = (SOURCE / "LICENSE").read_text(encoding="utf-8")
        holder = re.search(r"^Copyright \(c\) (.+)$", licence, re.M).group(1)
        self.assertEqual((files["Files"], files["Copyright"]), ("*", holder))
        name, text = files["License"].split("\n", 1)
        self.assertEqual(name, "Expat")  # Debian's name for the licence SPDX calls MIT
        self.assertEqual(text, licence.split(holder, 1)[1].strip())

    def test_program_reports_the_build_version(self):
        self.assertEqual(program_output(self.root / "bin/vintaro", "--version").strip(), f"Kestu Vintaro KV{VERSION}")


class InstallTree(InstalledFiles, unittest.TestCase):
    """cmake --install of the build into a fresh prefix."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="vintaro-install-")
        cls.root = Path(cls.work.name) / "prefix"
        result = run([CMAKE, "--install", str(BUILD), "--prefix", str(cls.root)])
        if result.returncode != 0:
            raise AssertionError(f"cmake --install failed:\n{result.stdout}{result.stderr}")

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()


class DebianPackage(InstalledFiles, unittest.TestCase):
    """cpack -G DEB from the build, unpacked with dpkg-deb (never installed)."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="vintaro-deb-")
        out = Path(cls.work.name) / "out"
        result = run([CPACK, "-G", "DEB", "--config", str(BUILD / "CPackConfig.cmake"), "-B", str(out)], cwd=BUILD)
        if result.returncode != 0:
            raise AssertionError(f"cpack failed:\n{result.stdout}{result.stderr}")
        debs = list(out.glob("*.deb"))
        if len(debs) != 1:
            raise AssertionError(f"cpack made {debs}, not one .deb")
        cls.deb = debs[0]
        cls.root = Path(cls.work.name) / "unpacked" / "usr"
        subprocess.run(["dpkg-deb", "-x", str(cls.deb), str(cls.root.parent)], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def field(self, name):
        return run(["dpkg-deb", "-f", str(self.deb), name]).stdout.strip()

    def package_names(self, name):
        """The package names in a relation field, without versions, alternatives flattened."""
        return {re.sub(r"\s*\(.*\)", "", alt).strip() for part in self.field(name).split(",") for alt in part.split("|")
                if alt.strip()}

    def test_control_fields(self):
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        for name, want in (("Package", "vintaro"), ("Version", VERSION), ("Section", "utils"), ("Architecture", arch)):
            with self.subTest(field=name):
                self.assertEqual(self.field(name), want)
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+>$")
        self.assertTrue(self.field("Description"))

    def test_depends_are_run_time_libraries_and_the_font(self):
        depends = self.package_names("Depends")
        # From dpkg-shlibdeps: the libraries the program links; from the package settings: the sound client
        # library it opens on the first clip, and the window's font.
        self.assertTrue({"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6dbus6", "libpulse0",
                         "fonts-wqy-microhei"} <= depends, depends)
        build_only = {p for p in depends if p.endswith("-dev") or re.match(r"lib(gtest|gmock|asan|ubsan)", p)}
        self.assertEqual(build_only, set())
        self.assertIn("qt6-wayland", self.package_names("Recommends"))

    def test_files_are_under_usr_and_the_program_is_stripped(self):
        listing = run(["dpkg-deb", "-c", str(self.deb)]).stdout
        paths = [line.split()[-1] for line in listing.splitlines()]
        self.assertTrue(all(p.startswith("./usr/") for p in paths), paths)
        sections = run(["readelf", "-S", "-W", str(self.root / "bin/vintaro")]).stdout
        self.assertIn(".text", sections)
        self.assertNotIn(".debug_info", sections)

    def test_lintian_has_nothing_to_say(self):
        # Every tag counts, down to the informational, pedantic and experimental ones. A tag the package
        # should keep would be overridden in share/lintian/overrides/vintaro, with its reason written there.
        if not shutil.which("lintian"):
            self.fail("lintian is missing (tools/install-deps.sh test installs it)")
        result = run(["lintian", "--display-info", "--pedantic", "--display-experimental",
                      "--fail-on", "error,warning,info,pedantic,experimental", str(self.deb)])
        tags = [line for line in result.stdout.splitlines() if re.match(r"[A-Z]: ", line)]
        self.assertEqual(tags, [])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_program_has_stack_canaries(self):
        # lintian looks for PIE, RELRO, BIND_NOW and libc's checked calls, but not for the stack protector,
        # which shows as calls to __stack_chk_fail.
        symbols = run(["readelf", "--dyn-syms", "-W", str(self.root / "bin/vintaro")]).stdout
        self.assertIn("__stack_chk_fail", symbols)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:], verbosity=2)
