// What the page does around the game: tells what keeps it from starting, gives the game's dump to
// whoever asks, and keeps the page for offline play.
"use strict";
(function () {
  const note = document.getElementById("note");
  window.Module = {
    canvas: document.getElementById("canvas"),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    refuse: (text) => { note.textContent = text; note.style.display = ""; },
    onRuntimeInitialized: () => {
      note.style.display = "none";
      window.dreadlanes = {
        dump: () => JSON.parse(Module.UTF8ToString(Module._dl_dump())),
        framesDrawn: () => Module._dl_frames_drawn(),
        lastFrameMs: () => Module._dl_last_frame_ms(),
      };
    },
  };
  // Offline after the first visit (sw.js); a page served from a file, or a browser without
  // workers, plays online only.
  if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
    navigator.serviceWorker.register("sw.js").catch((e) => console.log("offline play unavailable: " + e.message));
})();
