// fsync in the page: the saves' folder lives in the page's memory and
// reaches IndexedDB only when storage.js writes it there, asynchronously. A file
// or folder made durable there asks for that write, which starts once the
// frame that saved is over (the save is then whole); the save is complete
// when the write is.
mergeInto(LibraryManager.library, {
  // SDL's audio and timers call these from its own JavaScript, where the
  // linker does not see them: kept here.
  fd_sync__deps: ['$autoResumeAudioContext', '$dynCall'],
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    try {
      var stream = SYSCALLS.getStreamFromFD(fd);
      if (stream.path && /^\/save(\/|$)/.test(stream.path) && Module.rueStorage) {
        Module.rueStorage.request();
      }
      return 0;
    } catch (e) {
      if (typeof FS === 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
  },
});
