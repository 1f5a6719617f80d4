// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
// Writes the names the end-to-end tests share with the program, as JSON: the window title, the
// program's name, the tray menu's captions, the trace's property names, the idle notice, and where each
// control of the window sits. The build runs it, so the tests never type these facts a second time.

#include <cstdio>
#include <string>
#include <string_view>

#include "core/form.h"
#include "core/version.h"
#include "ui/layout.h"

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

}  // namespace

int main() {
    using namespace vintaro;
    std::string json = "{\n  \"title\": " + quoted(kWindowTitle) + ",\n  \"product\": " + quoted(kProductName) +
                       ",\n  \"version\": " + quoted(kVersion) + ",\n  \"idleNotice\": " + quoted(idleNotice) +
                       ",\n  \"fieldZero\": " + quoted(fieldZero) + ",\n  \"menu\": [" + quoted(menuOpenCaption) + ", " +
                       quoted(menuCancelCaption) + ", " + quoted(menuExitCaption) + "]" + ",\n  \"properties\": [";
    for (std::size_t i = 0; i < std::size(kPropNames); ++i) json += (i ? ", " : "") + quoted(kPropNames[i]);
    json += "],\n  \"controls\": {";
    const char* sep = "\n";
    for (const ui::Item& item : ui::kLayout) {
        const ui::Rect r = item.rect;
        json += sep + std::string("    ") + quoted(item.name) + ": [" + std::to_string(r.x) + ", " +
                std::to_string(r.y) + ", " + std::to_string(r.w) + ", " + std::to_string(r.h) + "]";
        sep = ",\n";
    }
    json += "\n  }\n}\n";
    std::fputs(json.c_str(), stdout);
}
