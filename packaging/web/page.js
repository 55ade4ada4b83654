// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The page's loader: shows its own line with the progress while the program
// loads, says what is missing without WebGL, starts the program on the canvas,
// and shows what the program hands it (src/web/page_window.cpp): the window's
// title and design size, the sideways hint, the line when Slantor has ended.
"use strict";
(function () {
    const status = document.getElementById("slantor-status");
    const canvas = document.getElementById("slantor-canvas");
    const sideways = document.getElementById("slantor-sideways");

    // The page's texts in the first of the browser's languages that has
    // them (the page's own, before the program's catalogues are read).
    function pageText(key) {
        const wanted = [];
        const asked = new URLSearchParams(location.search).get("lang");
        if (asked)
            wanted.push(asked);
        wanted.push(...(navigator.languages || [navigator.language || "en"]));
        for (const tag of wanted) {
            const parts = tag.replace(/_/g, "-").split("-");
            if (parts[0].toLowerCase() === "en")
                break;
            for (let n = parts.length; n > 0; --n) {
                const texts = window.slantorTexts[parts.slice(0, n).join("_")];
                if (texts && texts[key])
                    return texts[key];
            }
        }
        return window.slantorTexts.en[key];
    }

    function say(text) {
        status.textContent = text;
        status.hidden = false;
    }

    function webGLOffered() {
        try {
            const probe = document.createElement("canvas");
            return !!(window.WebGLRenderingContext && probe.getContext("webgl"));
        } catch (error) {
            return false;
        }
    }

    // The program's WebAssembly: fetched with its progress on the site,
    // decoded from the page in the single file.
    async function programBytes() {
        const inline = document.getElementById("slantor-wasm");
        if (inline) {
            const text = atob(inline.textContent.trim());
            const bytes = new Uint8Array(text.length);
            for (let i = 0; i < text.length; ++i)
                bytes[i] = text.charCodeAt(i);
            return bytes;
        }
        const response = await fetch(window.slantorWasm);
        if (!response.ok)
            throw new Error(response.statusText);
        const total = Number(response.headers.get("Content-Length")) || 0;
        const reader = response.body.getReader();
        const chunks = [];
        let received = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            chunks.push(value);
            received += value.length;
            if (total > 0)
                say(pageText("loading") + " " + Math.min(100, Math.round((100 * received) / total)) + " %");
        }
        const bytes = new Uint8Array(received);
        let at = 0;
        for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
        }
        return bytes;
    }

    // The window's design size, which the page scales down as a whole by
    // min(1, viewport width / window width, viewport height / window height)
    // where it does not fit: the canvas is made larger by that factor's
    // inverse and drawn scaled by it, and the program is shown the canvas and
    // touches as if unscaled.
    const design = { width: 0, height: 0 };
    let scale = 1;
    const layoutRect = HTMLCanvasElement.prototype.getBoundingClientRect;
    canvas.getBoundingClientRect = function () {
        const rect = layoutRect.call(this);
        return new DOMRect(rect.left, rect.top, rect.width / scale, rect.height / scale);
    };
    // The mouse reaches the program at its place in the canvas's own
    // coordinates already; a touch by its place in the viewport, which is
    // mapped back here before the program's listeners read it.
    function unscale(event) {
        if (scale === 1)
            return;
        const rect = layoutRect.call(canvas);
        for (const point of new Set([...event.touches, ...event.changedTouches])) {
            const x = point.clientX, y = point.clientY;
            Object.defineProperty(point, "clientX", { value: rect.left + (x - rect.left) / scale });
            Object.defineProperty(point, "clientY", { value: rect.top + (y - rect.top) / scale });
        }
    }
    for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"])
        window.addEventListener(type, unscale, { capture: true, passive: true });
    function fit() {
        const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
        const fitting = design.width > 0 ? Math.min(1, width / design.width, height / design.height) : 1;
        const changed = fitting !== scale;
        scale = fitting;
        canvas.style.width = width / scale + "px";
        canvas.style.height = height / scale + "px";
        canvas.style.transform = scale === 1 ? "" : "scale(" + scale + ")";
        sideways.hidden = !(scale < 0.75) || canvas.hidden;
        return changed;
    }
    // Before the program's own listener, which reads the canvas's new size.
    window.addEventListener("resize", fit);

    window.slantorPage = {
        shown(width, height, hint) {
            design.width = width;
            design.height = height;
            sideways.textContent = hint;
            if (fit())
                window.dispatchEvent(new Event("resize"));
            requestAnimationFrame(() => window.dispatchEvent(new Event("resize")));
        },
        setTitle(title) {
            document.title = title;
            canvas.setAttribute("aria-label", title);
        },
        ended(line, again) {
            canvas.hidden = true;
            sideways.hidden = true;
            say(line);
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = again;
            button.addEventListener("click", () => location.reload());
            status.appendChild(document.createElement("br"));
            status.appendChild(button);
            button.focus();
        },
    };

    async function start() {
        say(pageText("loading"));
        if (!webGLOffered()) {
            say(pageText("webgl"));
            return;
        }
        const bytes = await programBytes();
        const module = await WebAssembly.compile(bytes);
        canvas.hidden = false;
        await createQtAppInstance({
            qtContainerElements: [canvas],
            qtFontDpi: 96,
            instantiateWasm(imports, done) {
                WebAssembly.instantiate(module, imports).then((instance) => done(instance, module));
                return {};
            },
            locateFile: (name) => name,
            print: (line) => console.log(line),
            printErr: (line) => console.warn(line),
            setStatus(text) {
                if (text.startsWith("Running"))
                    status.hidden = true;
            },
            onRuntimeInitialized() {
                status.hidden = true;
            },
        });
    }

    start().catch((error) => {
        console.error(error);
        say(String(error));
    });
})();
