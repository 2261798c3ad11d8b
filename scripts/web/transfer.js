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

// The page's actions sit behind one finger-sized button in the bottom-left corner, over the
// advertisement's picture, so that they never cover a control of the game on a phone whose
// screen the canvas fills; a tap opens them as a short list above it.
var kTransferStyle =
  '#reradTransferToggle{position:fixed;z-index:10;margin:0;min-width:0;width:44px;min-height:0;height:44px;' +
  'padding:0;font-size:22px;line-height:44px;opacity:0.85;' +
  'left:calc(env(safe-area-inset-left) + 4px);bottom:calc(env(safe-area-inset-bottom) + 4px)}' +
  '#reradTransfer{position:fixed;z-index:10;display:none;flex-direction:column;gap:6px;' +
  'left:calc(env(safe-area-inset-left) + 4px);bottom:calc(env(safe-area-inset-bottom) + 54px)}' +
  '#reradTransfer.open{display:flex}' +
  '#reradTransfer button{margin:0;min-width:0;min-height:44px;padding:0 16px;font-size:15px;text-align:left}';

function reradAddTransferBar() {
  var style = document.createElement('style');
  style.textContent = kTransferStyle;
  document.head.appendChild(style);
  var bar = document.createElement('div');
  bar.id = 'reradTransfer';
  var toggle = document.createElement('button');
  toggle.id = 'reradTransferToggle';
  toggle.textContent = '⋯';
  toggle.setAttribute('aria-label', 'セーブと不具合の報告');
  toggle.addEventListener('click', function () { bar.classList.toggle('open'); });
  function button(label, onClick) {
    var b = document.createElement('button');
    b.textContent = label;
    b.addEventListener('click', function () {
      bar.classList.remove('open');
      onClick();
    });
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
  document.body.appendChild(toggle);
}

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', reradAddTransferBar);
  else reradAddTransferBar();
}
