// What the page does around the game: reads the stored preferences before the game starts, writes
// the game's saves to the browser's database, tells what keeps the game from starting, gives the
// game's dump to whoever asks, and keeps the page for offline play.
"use strict";
(function () {
  const note = document.getElementById("note");
  const kDatabase = "dreadlanes";
  const kRecords = "records";
  const kNames = ["dreadlanes.prefs", "dreadlanes.prefs.backup"];

  // The records as the game last handed them over, read by it at its start; the database behind
  // them is written after each save. `failure` says why there is no database to write to.
  // `refused` is why the last write the browser took failed.
  const store = {records: {}, db: null, failure: "", refused: "", pending: 0, idle: []};

  const request = (r) => new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
  const done = (tx) => new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onabort = tx.onerror = () => reject(tx.error || new DOMException("the write was abandoned", "AbortError"));
  });
  const reason = (e) => String(e && e.name ? e.name : e);

  // Earlier builds kept the records in local storage: moved here once, as they are (a damaged
  // record stays damaged), while the database has none of them; local storage is emptied of them
  // only once the move is written.
  async function open() {
    const opening = indexedDB.open(kDatabase, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(kRecords);
    const db = await request(opening);
    const tx = db.transaction(kRecords, "readwrite");
    const records = tx.objectStore(kRecords);
    const found = {};
    for (const name of kNames) {
      const v = await request(records.get(name));
      if (typeof v === "string") found[name] = v;
    }
    let moved = [];
    if (Object.keys(found).length === 0) {
      try {
        for (const name of kNames) {
          const v = localStorage.getItem(name);
          if (v === null) continue;
          records.put(v, name);
          found[name] = v;
          moved.push(name);
        }
      } catch (e) {
        moved = [];  // local storage switched off: nothing to move
      }
    }
    await done(tx);
    for (const name of moved) localStorage.removeItem(name);
    store.records = found;
    store.db = db;
  }

  const whenOpen = ("indexedDB" in window ? open() : Promise.reject(new Error("no IndexedDB")))
    .catch((e) => { store.failure = "the browser's database cannot be opened (" + reason(e) + ")"; });

  // The game's save: the record, and its last good copy with it when that is due, in one
  // transaction, so a closed tab keeps both from one save or both from the one before. Returns why
  // it cannot even begin; a write the browser refuses later is told to the game.
  store.put = (record, backupToo) => {
    if (!store.db) return store.failure || "no database";
    store.records[kNames[0]] = record;
    if (backupToo) store.records[kNames[1]] = record;
    let tx;
    try {
      tx = store.db.transaction(kRecords, "readwrite");
      tx.objectStore(kRecords).put(record, kNames[0]);
      if (backupToo) tx.objectStore(kRecords).put(record, kNames[1]);
    } catch (e) {
      return reason(e);
    }
    ++store.pending;
    done(tx)
      .then(() => Module._dl_storage_written(1, backupToo ? 1 : 0))
      .catch((e) => {
        store.refused = reason(e);
        Module._dl_storage_written(0, backupToo ? 1 : 0);
      })
      .finally(() => {
        if (--store.pending === 0) for (const resolve of store.idle.splice(0)) resolve();
      });
    return "";
  };

  window.Module = {
    canvas: document.getElementById("canvas"),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    refuse: (text) => { note.textContent = text; note.style.display = ""; },
    dlStore: store,
    // The game starts once its preferences are read; its files load meanwhile.
    preRun: [() => {
      Module.addRunDependency("preferences");
      whenOpen.then(() => Module.removeRunDependency("preferences"));
    }],
    onRuntimeInitialized: () => {
      note.style.display = "none";
      window.dreadlanes = {
        dump: () => JSON.parse(Module.UTF8ToString(Module._dl_dump())),
        framesDrawn: () => Module._dl_frames_drawn(),
        lastFrameMs: () => Module._dl_last_frame_ms(),
        // Settles once every save handed over so far is written or refused.
        saved: () => store.pending === 0 ? Promise.resolve() : new Promise((r) => store.idle.push(r)),
      };
    },
  };
  // Offline after the first visit (sw.js); a page served from a file, or a browser without
  // workers, plays online only.
  if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
    navigator.serviceWorker.register("sw.js").catch((e) => console.log("offline play unavailable: " + e.message));
})();
