// The page's part in moving saved games and reporting faults: 「不具合を報告」 downloads the
// replay of the run so far; 「セーブを保存」 downloads the save code the game's 「書き出す」 put on
// its clipboard; 「セーブを読み込む」 puts a save file's code there, for the game's 「読み込む」.
// The game reads every code strictly and asks before it replaces a slot.

Module.reradText = function (name) {
  var pointer = Module.ccall(name, 'number', [], []);
  var text = UTF8ToString(pointer);
  Module._free(pointer);
  return text;
};

Module.reradSetClipboard = function (text) {
  Module.ccall('rerad_set_clipboard', null, ['string'], [String(text)]);
};

Module.reradDownload = function (fileName, text) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
};

// A save file is a code of a few kilobytes; anything far larger is not one.
var kMaxSaveFileBytes = 1024 * 1024;

Module.reradUploadSave = function (file, onDone) {
  if (file.size > kMaxSaveFileBytes) return onDone('セーブファイルが大きすぎます。');
  file.text().then(function (text) {
    Module.reradSetClipboard(text);
    onDone('読み込む準備ができました。ゲームの「読み込む」で読み込み先を選んで下さい。');
  }, function () { onDone('ファイルを読めませんでした。'); });
};

function reradAddTransferBar() {
  var bar = document.createElement('div');
  bar.id = 'reradTransfer';
  bar.style.cssText = 'position:fixed;left:4px;top:4px;z-index:10;display:flex;gap:4px;font-size:11px;opacity:0.8';
  function button(label, onClick) {
    var b = document.createElement('button');
    b.textContent = label;
    b.style.cssText = 'font-size:11px;padding:2px 6px';
    b.addEventListener('click', onClick);
    bar.appendChild(b);
    return b;
  }
  var picker = document.createElement('input');
  picker.type = 'file';
  picker.accept = '.txt,text/plain';
  picker.style.display = 'none';
  picker.addEventListener('change', function () {
    if (picker.files[0]) Module.reradUploadSave(picker.files[0], function (said) { alert(said); });
    picker.value = '';
  });
  button('不具合を報告', function () {
    if (Module.calledRun) Module.reradDownload('rerad-report.replay', Module.reradText('rerad_replay'));
  });
  button('セーブを保存', function () {
    var code = Module.calledRun ? Module.reradText('rerad_clipboard') : '';
    if (code.indexOf('rerad-save') !== 0) return alert('先にゲームの「書き出す」でセーブを選んで下さい。');
    Module.reradDownload('rerad-save.txt', code + '\n');
  });
  button('セーブを読み込む', function () { picker.click(); });
  bar.appendChild(picker);
  document.body.appendChild(bar);
}

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', reradAddTransferBar);
  else reradAddTransferBar();
}
