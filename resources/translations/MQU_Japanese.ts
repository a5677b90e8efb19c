<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>Windows ソケットの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>ファイルを開けません！</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>ポートエラー！プリンターのポートを確認して、再接続してください。</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>ステータスデータの読み取りに失敗しました！</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>このコマンドはシリアルインターフェースでのみ有効です！</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>PCX ファイルのダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>PCX ファイルを選択してください！</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>プリンター情報の取得に成功しました。</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>プリンター情報の取得に失敗しました。</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>保存ファイルが選択されていません</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>読み込むファイルが選択されていません</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>ポートを開けません！プリンターとケーブルを確認してください。</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>ポートを開きました。</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>通信設定に成功しました</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>プリンターの電源を切り、再度入れてください</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>シリアル通信の設定に失敗しました</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>開始ブロックの値が正しくありません！</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>終了ブロックの値が正しくありません！</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>^cp コマンド</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>^cu コマンド</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>^ee コマンド</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>CPS コマンド</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>ファイルのダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>ファイルを選択してください！</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>テキスト;数値;バイナリ</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>左上;中央</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>なし;太字</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>なし;反転</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>なし;斜体</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>右;中央;左</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>左から右;右から左</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>なし;偶数;奇数</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>ソフトウェア;ハードウェア</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>USB シリアル番号は 13 桁の数字でなければなりません</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>USB シリアル番号を設定しました</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>USB シリアル番号は 16 桁の数字でなければなりません</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>異常なデータを受信しました。
プリンターを再接続してください。</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>使用できるポートがありません</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>PRN ファイルとして保存しました。</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>PCX または PRN ファイルを選択してください！</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>正しいフォントを選択してください！</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>削除するフォントを選択してください！</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>テスト印刷するフォントを選択してください！</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>ファイルを選択してください！</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>削除する画像を選択してください！</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>中国語（簡体字）;中国語（繁体字）;英語;フランス語;ドイツ語;ハンガリー語;イタリア語;日本語;韓国語;ポーランド語;ロシア語;スペイン語;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>ラベル印刷履歴</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>ラベル累積履歴</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>ラベル統計の初期化</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>メートル</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>回</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>PIN コード</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>米国;フランス;ドイツ;英国;デンマーク I;スウェーデン;イタリア;スペイン I;日本;ノルウェー;デンマーク II;スペイン II;中南米;韓国;スロベニア/クロアチア;中国</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>ストレージ名</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>ファイルサイズ(KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>有効</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>カバーオープン;用紙切れ;ヘッド過熱;カッターエラー;ビープ音;アラーム音</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>ファイルサイズが大きすぎます。
2MB 未満のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>無効な名前です。
英数字 1～8 文字で入力してください。</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>画像が大きすぎるため、最大サイズに縮小しました。
縦横比が変わる場合があります。</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>なし;誤差拡散;組織的ディザ;4x4 マトリクス;8x8 マトリクス</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>ファイルサイズが大きすぎて保存できません。</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>ファイルサイズ : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>ダウンロード可能なサイズ : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>次のファイル名はストレージに既に存在します。</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>ファイル名 : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>上書きしますか？</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP 数値比較;SSP パスキー入力</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>クラシック;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>男性;女性</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>テキストを入力してください。</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>TTS の変換に失敗しました！</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>TTS の変換に成功しました。
このダイアログを閉じて、TTS ファイルをダウンロード用に読み込みますか？</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>既定</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>異常なデータが検出されました。</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>プリンターを再起動し、しばらく待ってから再度ストレージを読み取ってください。</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai);KS5601(Korean);GB2312(Simplified Chinese);BIG5(Traditional Chinese);SHIFT-JIS(Japanese)</source>
        <comment>345</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai);KS5601(Korean);GB2312(Simplified Chinese);BIG5(Traditional Chinese);SHIFT-JIS(Japanese)</translation>
    </message>
    <message>
        <source>The Delete All BAS Files function deletes All BAS files from currently selected storage.
Would you like to continue?</source>
        <comment>346</comment>
        <translation>「すべての BAS ファイルを削除」は、選択したストレージの BAS ファイルをすべて削除します。
続行しますか？</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>処理を取り消しました。</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>BAS ファイル名</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>BAS ファイル名は拡張子 ".BAS"（4 文字）を除いて 20 文字までです。</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>現在の BAS ファイル名の長さ（".BAS" を除く） :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>BAS ファイル名には空白以外の文字が 1 文字以上必要です。</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>無効な名前です。</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>次のフォントの文字表を印刷します。
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>フォント名 : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
コード範囲 :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>次のファイルパスは既にリストにあります。番号 </translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>対象ファイルのリストが空です。</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>次のファイルを開けなかったため、処理を中止しました。</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>ファイルの結合が完了しました。</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>センサーデータの読み取りに失敗しました！</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>センサーレベルを選択してください。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>インターフェースの種類</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>パラレル</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>データビット</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>パリティ</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>終 了</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>言語の選択</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>ダウンローダー</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>プリンターツール</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>プリンター設定</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>印字品質の設定</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>キャリブレーション設定</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>PCX ファイルダウンローダー</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>画像コンバーター</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>TTF コンバーター</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>BAS ファイルダウンローダー</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>通信ツール</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>TAGO テストツール</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>構成の設定</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>書き込み/読み取り</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>接続済み: %1 (%2)</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>ユーザー設定管理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>プロファイルの保存…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>プロファイルの適用…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>プロファイルの適用</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>プロファイルを保存しました。</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>プロファイルを保存できませんでした：</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>プロファイルを適用できませんでした：</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>プリンターには既にプロファイルの設定が適用されています。</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>これらの設定をプリンターに書き込みますか？</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>プロファイルを適用しました。</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>プリンターが次の設定を受け付けませんでした：</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>MP3 ダウンロード</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>エミュレーション</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>印刷 &amp;&amp; ページ        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>ハードウェア情報</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>プリンター情報</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>プリンターから取得</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>プリンターに設定</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>ラベルパラメーター</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>速度と濃度</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>ラベル幅</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>ラベル高さ</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>印刷方向:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>速度 (インチ/秒):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>濃度:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>印刷方式:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>用紙タイプ:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>ティアオフ調整</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>印字オフセット</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>上から下</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>下から上</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>熱転写</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>感熱</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>ギャップ検出</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連続紙</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>マーク検出</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>用紙の処理</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>用紙送りオプション</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>バックフィード</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>ミラー印刷</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>ティアオフ</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>カッター</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>ピールオフ</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>次のラベルまで送る</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>用紙キャリブレーション</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>ラベル長の設定</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>送りなし</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>バックフィードなし</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>デフォルト設定</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>印刷前</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>印刷後</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>枚ごと</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>電源オフ時間(1~90分)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>省電力</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>省電力時間(10~255秒)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 ～ %2 の整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>%1 ～ %2 の数値を入力してください。</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (レシート);TAGO (ラベル)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>エミュレーションを KVX/POS に変更すると、このユーティリティでプリンターの設定を変更できなくなります。
変更しますか？</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>エミュレーションを変更しました。</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>プリンターの再起動後は、Tessaly POS Tool でプリンターの設定を変更できます。</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>デフォルトコードページ  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>デフォルト国際文字セット(ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>ロック :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>モデル名 :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>モデルタイプ :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>ファームウェアバージョン :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>ヘッド温度 :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>モーター送り履歴 :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>モーター累積履歴 :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>ヘッド通電履歴 :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>ヘッド累積履歴 :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>オートカッター履歴 :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>カッター累積履歴 :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>エミュレーション :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>モーター統計の初期化</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>ヘッド統計の初期化</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>カッター統計の初期化</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>USB シリアル番号</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>BAS ファイルのダウンロード(*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>BAS ファイル情報</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>BAS 削除</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>ZB 実行</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>ファイルサイズ: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 バイト</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>BAS 名 :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>BAS 名</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>ダウンロード先 &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>BAS 情報印刷</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>BAS 情報の取得元 &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>BAS ファイル名 :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>BAS 削除</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>全 BAS 削除</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>ストレージ :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>ZB 開始</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>ZB 終了</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>ファイルの結合</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>ファイル結合</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>フォルダー
選択</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>通信ウィンドウ</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>コマンドデータ送信</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>データ消去</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>切り取り (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼り付け (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>置換 (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>プリンターからの受信データ</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>データ形式</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Print Codes</source>
        <translation>コード印刷</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>検索する文字列:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>置換後の文字列:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>2 バイトコードページ</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>コード表 :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>開始ブロック :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>終了ブロック :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>ブロック範囲 :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>全ブロックの文字コードを印刷</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>ビットマップフォント</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>ベクターフォント</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>ビットマップフォント名: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>ベクターフォント幅 :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>ベクターフォント高さ :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>文字印刷</translation>
    </message>
    <message>
        <source>KS5601</source>
        <translation>KS5601</translation>
    </message>
    <message>
        <source>GB2312</source>
        <translation>GB2312</translation>
    </message>
    <message>
        <source>BIG5</source>
        <translation>BIG5</translation>
    </message>
    <message>
        <source>JIS</source>
        <translation>JIS</translation>
    </message>
    <message>
        <source>A1 to F7</source>
        <translation>A1～F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>A1～E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>81～EE、FA～FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>センサー値確認</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>ラベル長</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>センサー種類</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>センサーレベル</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>キャリブレーション保存</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>キャリブレーション取消</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>ギャップ中間値</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>ギャップ数</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>ラベル長は1～999 mmで入力してください。</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>詳細キャリブレーション</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>詳細レベル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>手動キャリブレーション</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>シリアル通信設定</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>ボーレート :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>データ長 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>パリティ :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>ストップビット :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>プロトコルモード :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Bluetooth 通信設定</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>USB ドングルの種類</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>モード 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>モード 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>モード 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>MAC アドレス :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>デバイス名 :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>暗号化 :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>接続モード :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>ロール :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>ペアリングモード :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN コード :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>デフォルト設定</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>時計の設定</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>時計をコンピューターの時刻に合わせる</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>時計を次の時刻に設定:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>ファイルパス :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>ファイル名 :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>ファイルサイズ :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>カテゴリー :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>TTS(音声合成)</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>最後に使ったファイルのパスを取得できませんでした。</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>サンプルラベルを印刷して速度と濃度を選択</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>速度と濃度を手動で選択</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>設定をファイルに保存</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>サンプルラベル印刷</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>印刷枚数 :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>速度 :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>濃度 :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>ラベル識別子</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 インチ/秒</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>プリンターツール</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>オブジェクト一覧</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>用紙キャリブレーション</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>診断モード開始</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>診断モード終了</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>イーサネット接続では使用できません。</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>幅(ピクセル)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>高さ(ピクセル)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>イメージ名</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>空き容量(KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>プリンターストレージの読み取り</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>テスト印刷</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>イメージ削除</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>全イメージ削除</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>イメージ情報</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>イメージ呼び出し</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>イメージビューア</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>ディザ : </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>誤差拡散</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>組織的ディザ</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>4x4 マトリクス</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>8x8 マトリクス</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>アクセス
パスワード</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>自動キャリブレーション</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>自動キャリブレーションに失敗しました</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>自動キャリブレーションに成功しました</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>RFID 仕様を読み取れません。</translation>
    </message>
    <message>
        <source>Class1 GEN2</source>
        <translation>Class1 GEN2</translation>
    </message>
    <message>
        <source>ISO 18000-6C</source>
        <translation>ISO 18000-6C</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>EPC データ :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>EPC
メモリ</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>RFID 設定の取得に失敗しました</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>RFID 設定の取得に成功しました</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16 進</translation>
    </message>
    <message>
        <source>Input hexadecimal value. (ex: 12.34.AB.CD)</source>
        <translation>16 進数で入力してください。(例: 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>ラベルに挿入</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>トランスポンダー位置が正しくありません。
設定範囲 : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>無効な値です！
開始ブロック番号とバイト数を確認してください。</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>キル</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>キル
パスワード</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>ロックコマンドペイロード</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>ロックコマンドペイロード</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>ロックコマンド</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>バイト数</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>ラベル数</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>バイト数</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>リトライ回数</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>RFID 読み取りウィンドウを開く</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>RFID 設定</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>RFID 読み取り</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>RFID 書き込み</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>RFID パスワード</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>RFID セキュリティ</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>RFID キル</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>タグを無効化します（以後は応答しません）。</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>データの読み取りに失敗しました</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>データの読み取りに成功しました</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>データのリセット</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>データ設定</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>RFID 設定に失敗しました</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>RFID 設定に成功しました</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>開始ブロック番号</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>TID
メモリ</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>タグの種類</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>トランスポンダー位置</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>ユーザーデータ</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>ユーザー
メモリ</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>アクセスの値が正しくありません！</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>キルの値が正しくありません！</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>書き込み出力</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>データの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>書き込みに成功しました</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>ロックコマンドの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>ロック解除コマンドの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>ギャップ下側位置</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>ギャップ上側位置</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>ラベル長チェック</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>印刷設定</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>濃度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>ラベル設定</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>用紙タイプ</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>省電力モード</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>省電力時間(2~255秒)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>プリンター状態確認</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>プリンター状態</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>プリンター状態(シリアルのみ)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>^CP コマンドテスト</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>^CU コマンドテスト</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>^ee コマンドテスト</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>CPS コマンドテスト</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>ハンドシェイク</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>データ長</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>パリティチェック</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>パリティ選択</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>パリティなし</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶数</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇数</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>ディップスイッチ</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>ハードウェアバージョン</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>ユーザー定義プリンターID</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>用紙幅</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>用紙長</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>ギャップ長</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>用紙左右余白</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>用紙上下余白</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>印字濃度</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>印字ストローブ</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>印字速度</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>ティアオフ/カット</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>ギャップ検出位置</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>幅  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>長さ :</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>2.5 ips</source>
        <translation>2.5 ips</translation>
    </message>
    <message>
        <source>3.0 ips</source>
        <translation>3.0 ips</translation>
    </message>
    <message>
        <source>4.0 ips</source>
        <translation>4.0 ips</translation>
    </message>
    <message>
        <source>5.0 ips</source>
        <translation>5.0 ips</translation>
    </message>
    <message>
        <source>6.0 ips</source>
        <translation>6.0 ips</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>ギャップ</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>ブラックマーク</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>状態正常</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>用紙切れ</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>カバーオープン</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>カッタージャム</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>ヘッド過熱</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>ギャップ検出エラー</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>リボンエンド</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>ラベル作成中</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>ラベル印刷中</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>発行ラベル一時停止</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>紙詰まり</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>ヘッド過熱</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>構文エラー</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>境界超過</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>バーコードエラー</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>メモリエラー</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>RS-232 エラー</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>名前重複</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>名前が見つかりません</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>データ入力中でない</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>ヘッドアップ</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>一時停止モード</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>プリンタービジー</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>カッタージャム</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>オートセンス</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>不正割り込み</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>過剰送り</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>ティアオフ/カットの取得に失敗しました</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>全ユーザー設定の初期化に成功しました</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>全ユーザー設定の初期化に失敗しました</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>シリアル設定の取得に成功しました</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>シリアル設定の取得に失敗しました</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>アプリケーションを終了してプリンターを再接続してください</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>ハードウェアバージョンは4文字までです。</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>USBシリアル番号は16文字までです。</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>プリンターIDは7文字までです。</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>用紙幅の設定に成功しました</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>用紙幅の設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>用紙幅の取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>用紙長の設定に成功しました</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>用紙長の設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>用紙長の取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>ギャップ長の設定に成功しました</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>ギャップ長の設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>ギャップ長の取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>用紙左右余白の設定に成功しました</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>用紙左右余白の設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>用紙左右余白の取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>用紙上下余白の設定に成功しました</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>用紙上下余白の設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>用紙上下余白の取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>印字濃度の設定に成功しました</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>印字濃度の設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>印字濃度の取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>印字ストローブの設定に成功しました</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>印字ストローブの設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>印字ストローブの取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>印字速度の設定に成功しました</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>印字速度の設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>印字速度の取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>印字オフセットの設定に成功しました</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>印字オフセットの設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>印字オフセットの取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>ギャップ検出位置の設定に成功しました</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>ギャップ検出位置の設定に失敗しました</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>ギャップ検出位置の取得に失敗しました</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>ティアオフ/カットの設定に成功しました</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>ティアオフ/カットの設定に失敗しました</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>ハードウェアバージョンの設定に成功しました</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>ハードウェアバージョンの設定に失敗しました</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>ハードウェアバージョンの初期化に成功しました</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>ハードウェアバージョンの初期化に失敗しました</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>USBシリアル番号の設定に成功しました</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>USBシリアル番号の設定に失敗しました</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>USBシリアル番号の初期化に成功しました</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>USBシリアル番号の初期化に失敗しました</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>プリンターIDの設定に成功しました</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>プリンターIDの設定に失敗しました</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>プリンターIDの初期化に成功しました</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>プリンターIDの初期化に失敗しました</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>ハードウェアバージョンは空です</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>USBシリアル番号は空です</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>プリンターIDは空です</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>TTS(音声合成)</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>読み上げテキスト</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>フォント種類の選択</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>TrueType フォントから作成するフォントの種類を選択してください:</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>TTF ビットマップフォントコンバーター</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>フォントの選択</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>コードページ</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>カーニング:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>スペース
幅:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>カスタムサイズ</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>保存名:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>保存フォント一覧を印刷</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>テスト文字列の編集</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>フォント名:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>テスト文字列
印刷</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>全文字
印刷</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>この解像度での最大フォントサイズは %1 Pt. です。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>水平位置の調整</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>QMR(TAGO) コマンドテスター</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>QMR(TAGO) コマンド</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>印刷モジュール</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>2 バイトコード</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>RFID 書き込み/読み取り</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>一括送信</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>速度 &amp;&amp; 濃度 &amp;&amp; 方向</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>余白 &amp;&amp; 幅 &amp;&amp; 長さ</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>線 &amp;&amp; ボックス</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>1D バーコード</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>2D バーコード</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>ビットマップテキスト</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>ベクターテキスト</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>部数</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>文字セット</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>1D バーコードコマンド</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>2D バーコードコマンド</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>ブロック描画コマンド</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>ビットマップテキストコマンド</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>ベクターテキストコマンド</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>印刷部数</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>文字セットコマンド</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>単位換算</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>フォント検索</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>細バー幅</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>太バー幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>HRI</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>クワイエットゾーン</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>2D バーコードの種類 :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>開始 X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>開始 Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>終了 X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>終了 Y</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>最大行数</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>最大列数</translation>
    </message>
    <message>
        <source>ECL</source>
        <translation>ECL</translation>
    </message>
    <message>
        <source>ECC</source>
        <translation>ECC</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>モジュール幅</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>バー高さ</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>バーサイズ</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>横倍率</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>縦倍率</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>間隔_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>文字揃え</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>文字方向</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>国際文字セット</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>80H 未満</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>80H 以上</translation>
    </message>
    <message>
        <source>International</source>
        <translation>国際</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>全コード表テスト</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>インチ→mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>インチ→ドット</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>ドット→インチ</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>ドット→mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm→インチ</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm→ドット</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>解像度: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>フォント検索</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高さ :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>最も近い</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>近似 &amp;&amp; 丸め</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>比較用に印刷</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>X 倍率</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Y 倍率</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>TTF ベクターフォントコンバーター</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>フォント名</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>ストレージのフォント一覧</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実寸</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>100% でプリンターの 1 ドットを画面の 1 ピクセルで表示</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 ドット (%3 dpi)</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 部</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>印刷する内容がありません</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>解釈できないコマンド: %1 件</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>400%</source>
        <translation>400%</translation>
    </message>
    <message>
        <source>U.S.A</source>
        <translation>米国</translation>
    </message>
    <message>
        <source>France</source>
        <translation>フランス</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>デンマーク I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>スウェーデン</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>イタリア</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>スペイン</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>ノルウェー</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>デンマーク II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>スペイン II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>ラテンアメリカ</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>韓国</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>スロベニア/クロアチア</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>フィールドに制御文字（%1）が含まれており、コマンド行が途中で終わります。削除してください。</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>プリンターのすべての設定を工場出荷時の値に戻しますか?
この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>プリンターは工場出荷時の設定になりました。</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>プリンター本来の印字濃度 (%1) と速度 (%2) を戻しました。</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>省電力時間は 0～255 秒です。</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>残りの値は読み取られていません: プリンターが応答しなくなりました。</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>IP アドレスが無効です: 4 つの数値はそれぞれ 0～255 です。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>%2 バイト中 %1 バイトで停止しました。</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>スキャンを停止しました。何も読み取られていません。</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>山</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>推奨レベル</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>プリンターがレシートエミュレーションで動作中は使用できません。このツールを使うにはラベルエミュレーションに切り替えてください (ユーザー設定、エミュレーション)。</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>音声を再生できるオーディオ出力がありません。「ファイルに保存」でクリップは作成できます。</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>音声合成エンジン (espeak-ng) を起動できませんでした。</translation>
    </message>
</context>
</TS>
