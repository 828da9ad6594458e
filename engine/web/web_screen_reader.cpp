#include "engine/web/web_screen_reader.h"

#include <emscripten.h>

#include <cstdio>

namespace engine {

namespace {

ScreenReader*& Listening() {
    static ScreenReader* reader = nullptr;
    return reader;
}

void Quoted(std::string& out, const std::string& text) {
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

const char* RoleName(ReaderRole role) {
    switch (role) {
        case ReaderRole::Button:
            return "button";
        case ReaderRole::Switch:
            return "switch";
        case ReaderRole::TextField:
            return "field";
        case ReaderRole::Item:
            return "item";
        case ReaderRole::Text:
            return "text";
    }
    return "button";
}

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

// The screen as the page's script reads it.
std::string ReaderScreenJson(const ReaderScreen& screen) {
    std::string out = "{\"w\":" + Number(screen.canvasSize.x) +
                      ",\"h\":" + Number(screen.canvasSize.y) + ",\"lang\":";
    Quoted(out, screen.language);
    out += ",\"nodes\":[";
    bool first = true;
    for (const ReaderNode& node : screen.nodes) {
        if (!first) out += ',';
        first = false;
        out += "{\"id\":" + std::to_string(node.id) + ",\"role\":\"" + RoleName(node.role) +
               "\",\"label\":";
        Quoted(out, node.label);
        out += ",\"value\":";
        Quoted(out, node.value);
        out += ",\"disabled\":";
        out += node.disabled ? "true" : "false";
        out += ",\"on\":";
        out += node.on ? (*node.on ? "true" : "false") : "null";
        out += ",\"selected\":";
        out += node.selected ? "true" : "false";
        out += ",\"focused\":";
        out += node.focused ? "true" : "false";
        out += ",\"x\":" + Number(node.rect.x) + ",\"y\":" + Number(node.rect.y) +
               ",\"rw\":" + Number(node.rect.w) + ",\"rh\":" + Number(node.rect.h) + "}";
    }
    out += "]}";
    return out;
}

}  // namespace

}  // namespace engine

// The page's element of a node was pressed (a click, Enter, a screen reader's double tap).
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_reader_activate(double id) {
    if (auto* reader = engine::Listening()) reader->Activate(static_cast<std::uint64_t>(id));
}

// The page's focus came to a node's element (Tab, a screen reader moving on).
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_web_reader_focus(double id) {
    if (auto* reader = engine::Listening()) reader->Focus(static_cast<std::uint64_t>(id));
}

// clang-format off
// The page's elements, kept by the node ids: an element that stays is updated in place (so
// a screen reader on it stays there), and the order changes only where it must, since moving
// a focused element takes the page's focus away. The elements lie over the canvas where it
// shows their controls, drawn in nothing: the game's ring is what a sighted player sees.
EM_JS(void, quillory_js_reader_show, (const char* json), {
    var screen = JSON.parse(UTF8ToString(json));
    var root = document.getElementById("reader");
    if (!root) return;
    root.lang = screen.lang || document.documentElement.lang;
    var known = {};
    Array.prototype.forEach.call(root.children, function (el) { known[el.dataset.id] = el; });
    var wanted = [];
    var focusTo = null;
    screen.nodes.forEach(function (node) {
        var text = node.role === "text";
        var el = known[node.id];
        if (el && el.dataset.kind !== (text ? "text" : "control")) el = null;
        if (!el) {
            el = document.createElement(text ? "p" : "button");
            el.dataset.id = node.id;
            el.dataset.kind = text ? "text" : "control";
            if (!text) {
                el.type = "button";
                el.addEventListener("click", function (e) {
                    e.preventDefault();
                    if (el.getAttribute("aria-disabled") !== "true")
                        Module._quillory_web_reader_activate(Number(el.dataset.id));
                });
                el.addEventListener("focus", function () {
                    if (!el.quilloryEcho) Module._quillory_web_reader_focus(Number(el.dataset.id));
                    el.quilloryEcho = false;
                });
            }
        }
        delete known[node.id];
        var name = node.label;
        if (node.value) name = name ? name + ": " + node.value : node.value;
        if (text) {
            if (el.textContent !== name) el.textContent = name;
        } else {
            if (el.textContent !== name) el.textContent = name;
            var role = node.role === "switch" ? "switch" : null;
            if (role) el.setAttribute("role", role); else el.removeAttribute("role");
            if (node.on !== null) el.setAttribute("aria-checked", node.on ? "true" : "false");
            else el.removeAttribute("aria-checked");
            if (node.selected) el.setAttribute("aria-pressed", "true");
            else el.removeAttribute("aria-pressed");
            if (node.disabled) el.setAttribute("aria-disabled", "true");
            else el.removeAttribute("aria-disabled");
            if (node.role === "field") el.setAttribute("aria-roledescription", "text field");
            else el.removeAttribute("aria-roledescription");
            if (node.focused) focusTo = el;
        }
        var style = el.style;
        style.left = (100 * node.x / screen.w) + "%";
        style.top = (100 * node.y / screen.h) + "%";
        style.width = (100 * node.rw / screen.w) + "%";
        style.height = (100 * node.rh / screen.h) + "%";
        wanted.push(el);
    });
    Object.keys(known).forEach(function (id) { root.removeChild(known[id]); });
    for (var i = 0; i < wanted.length; ++i) {
        if (root.children[i] !== wanted[i]) root.insertBefore(wanted[i], root.children[i] || null);
    }
    // The ring moved in the game: the page's focus follows, unless it is elsewhere in the page
    // (the typing field, say).
    var active = document.activeElement;
    var ours = !active || active === document.body || active.id === "canvas" || root.contains(active);
    var ringMoved = (focusTo ? focusTo.dataset.id : "") !== (root.dataset.ring || "");
    root.dataset.ring = focusTo ? focusTo.dataset.id : "";
    if (focusTo && ringMoved && active !== focusTo && ours) {
        focusTo.quilloryEcho = true;
        focusTo.focus({ preventScroll: true });
    }
});

EM_JS(void, quillory_js_reader_say, (const char* line), {
    var said = document.getElementById("reader-said");
    if (!said) return;
    var p = document.createElement("p");
    p.textContent = UTF8ToString(line);
    said.appendChild(p);
    while (said.children.length > 3) said.removeChild(said.firstChild);
});
// clang-format on

namespace engine {

WebScreenReader::WebScreenReader(ScreenReader& reader) {
    Listening() = &reader;
}

WebScreenReader::~WebScreenReader() {
    Listening() = nullptr;
}

void WebScreenReader::Show(const ReaderScreen& screen) {
    quillory_js_reader_show(ReaderScreenJson(screen).c_str());
}

void WebScreenReader::Say(const std::string& line) {
    quillory_js_reader_say(line.c_str());
}

}  // namespace engine
