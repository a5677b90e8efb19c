<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>版本</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>Windows 通訊端初始化失敗。</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>無法開啟檔案！</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>連接埠錯誤！請檢查印表機連接埠後重新連線。</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>讀取狀態資料失敗！</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>此命令僅適用於序列介面！</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>PCX 檔案下載完成。</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>請選擇 PCX 檔案！</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>取得印表機資訊成功。</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>取得印表機資訊失敗。</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>未選擇儲存檔案</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>未選擇載入檔案</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>無法開啟連接埠！請檢查印表機與纜線。</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>連接埠開啟成功。</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>通訊設定成功</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>請關閉印表機後再重新開啟</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>序列通訊設定失敗</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>起始區塊的值有誤！</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>結束區塊的值有誤！</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>^cp 命令</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>^cu 命令</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>^ee 命令</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>CPS 命令</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>檔案下載完成。</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>請選擇一個檔案！</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>文字;數字;二進位</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>左上;置中</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>無;粗體</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>無;反白</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>無;斜體</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>靠右;置中;靠左</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>由左至右;由右至左</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>無;偶同位;奇同位</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>軟體;硬體</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>USB 序號必須為 13 位數字</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>USB 序號設定成功</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>USB 序號必須為 16 位數字</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>收到異常資料。
請重新連接印表機。</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>沒有可用的連接埠</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>已另存為 PRN 檔案。</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>請選擇 PCX 或 PRN 檔案！</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>請選擇正確的字型！</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>請選擇要刪除的字型！</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>請選擇要測試列印的字型！</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>請選擇檔案！</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>請選擇要刪除的影像！</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>中文（簡體）;中文（繁體）;英文;法文;德文;匈牙利文;義大利文;日文;韓文;波蘭文;俄文;西班牙文;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>標籤列印記錄</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>標籤累計記錄</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>清除標籤統計</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>公尺</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>次</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>軟體</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>美國;法國;德國;英國;丹麥 I;瑞典;義大利;西班牙 I;日本;挪威;丹麥 II;西班牙 II;拉丁美洲;韓國;斯洛維尼亞/克羅埃西亞;中國</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>儲存區名稱</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>檔案大小(KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>上蓋開啟;缺紙;列印頭過熱;切刀錯誤;嗶聲;警報聲</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>檔案太大。
請選擇小於 2MB 的檔案。</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>名稱無效。
請輸入 1 到 8 個英數字元。</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>影像過大，已縮小至最大尺寸。
長寬比可能有所不同。</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>無;誤差擴散;有序抖動;4x4 矩陣;8x8 矩陣</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>檔案太大，無法儲存。</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>檔案大小 : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>可下載大小 : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>儲存區中已有下列檔案名稱。</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>檔案名稱 : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>是否覆寫？</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP 數字比對;SSP 密碼金鑰輸入</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>經典;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>男聲;女聲</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>請輸入文字。</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>TTS 轉換失敗！</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>TTS 轉換成功。
是否關閉此對話方塊並載入 TTS 檔案以供下載？</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>預設</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>偵測到異常資料。</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>請重新啟動印表機，稍候片刻後再次讀取儲存區。</translation>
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
        <translation>「刪除所有 BAS 檔案」功能會刪除所選儲存區中的所有 BAS 檔案。
是否繼續？</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>作業已取消。</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>BAS 檔案名稱</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>BAS 檔案名稱最多 20 個字元，不含副檔名 ".BAS"（4 個字元）。</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>目前 BAS 檔案名稱長度（不含 ".BAS"） :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>BAS 檔案名稱除空白外至少需要 1 個字元。</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>名稱無效。</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>將列印下列字型的字元表。
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>字型名稱 : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
編碼範圍 :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>下列檔案路徑已在清單中，編號 </translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>目標檔案清單是空的。</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>無法開啟下列檔案，作業已中止。</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>檔案合併完成。</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>感測器資料讀取失敗！</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>請選擇感測等級。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>介面類型</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>平行</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>乙太網路</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>藍牙</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>鮑率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>資料位元</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>同位檢查</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位元</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>流量控制</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>連接埠號碼</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>結 束</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>選擇語言</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>印表機工具</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>印表機設定</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>列印品質設定</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>校正設定管理</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>PCX 檔案下載</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>影像轉換</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>TTF 轉換</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>BAS 檔案下載</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>通訊工具</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>TAGO 測試工具</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>組態設定</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>寫入/讀取</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>已連線：%1（%2）</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>使用者設定管理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>儲存設定檔…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>套用設定檔…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>套用設定檔</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>設定檔已儲存。</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>設定檔未儲存：</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>設定檔未套用：</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>印表機的設定已與此設定檔相同。</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>是否將這些設定寫入印表機？</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>設定檔已套用。</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>印表機未接受下列設定：</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>即時時鐘</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>MP3 下載</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>模擬</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>列印與頁面        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>硬體資訊</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>印表機資訊</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>從印表機讀取</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>寫入印表機</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>標籤參數</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>速度與濃度</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>標籤寬度</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>標籤高度</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>速度 (英吋/秒):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>濃度:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>列印方式:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>媒體類型:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>撕紙位置調整</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>列印偏移</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>單位:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>點</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>由上至下</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>由下至上</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>熱轉印</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>感熱</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>間隙偵測</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連續紙</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>黑標偵測</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>出紙方式</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>進紙選項</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>退紙</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>撕紙</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>切刀</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>剝離</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>進紙至下一張標籤</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>校正媒體</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>設定標籤長度</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>不進紙</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>不退紙</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>預設設定</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>列印前</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>列印後</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>張標籤</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>自動關機</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>關機時間(1~90分鐘)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>省電</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>省電時間(10~255秒)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>請輸入 %1 到 %2 之間的整數。</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>請輸入 %1 到 %2 之間的數值。</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (收據);TAGO (標籤)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>若將模擬切換為 KVX/POS，將無法再使用本工具變更印表機設定。
是否切換？</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>模擬切換成功。</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>印表機重新啟動後，可使用 Tessaly POS Tool 變更印表機設定。</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>預設字碼頁  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>預設國際字元集(ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>鎖定 :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>型號名稱 :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>型號類型 :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>韌體版本 :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>列印頭溫度 :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>馬達進紙累計 :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>馬達進紙永久累計 :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>列印頭通電累計 :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>列印頭通電永久累計 :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>自動切刀累計 :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>切刀永久累計 :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>模擬 :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>清除馬達統計</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>清除列印頭統計</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>清除切刀統計</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>USB 序號</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>BAS 檔案下載(*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>BAS 檔案資訊</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>BAS 刪除</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>ZB 執行</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>檔案名稱: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>檔案大小: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 位元組</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>BAS 名稱 :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>BAS 名稱</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>下載到 &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>列印 BAS 資訊</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>讀取 BAS 資訊 &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>BAS 檔案名稱 :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>刪除 BAS</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>刪除全部 BAS</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>儲存區 :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>ZB 啟動</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>ZB 結束</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>合併檔案</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>檔案合併</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>選擇
資料夾</translation>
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
        <translation>初始化</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>通訊視窗</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>傳送命令資料</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>儲存至檔案</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除資料</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>複製 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>剪下 (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>貼上 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>取代 (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>從印表機接收的資料</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>資料類型</translation>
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
        <translation>列印代碼</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>尋找目標:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>取代為:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>找下一個</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>雙位元組字碼頁</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>字碼表 :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>起始區塊 :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>結束區塊 :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>區塊範圍 :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>列印所有區塊的字元碼</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>點陣字型</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>向量字型</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>點陣字型名稱: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>向量字型寬度 :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>向量字型高度 :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>列印字元</translation>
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
        <translation>A1 到 F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>A1 到 E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>81 到 EE，FA 到 FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>檢查感測器值</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>標籤長度</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>感測類型</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>感測等級</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>儲存校正</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>取消校正</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>間隙中間值</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>間隙數</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>標籤長度必須為 1 至 999 mm。</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>精細校正</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>細分等級</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>手動校正</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>序列通訊設定</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>鮑率 :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>資料長度 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>同位檢查 :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>停止位元 :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>通訊協定模式 :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>藍牙通訊設定</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>USB 介面卡類型</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>MAC 位址 :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>裝置名稱 :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>加密 :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>連線模式 :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>角色模式 :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>配對模式 :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN 碼 :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>預設設定</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>設定即時時鐘</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>將即時時鐘設為電腦時間</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>將即時時鐘設為:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>檔案路徑 :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>檔案名稱 :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>檔案大小 :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>類別 :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>語音合成</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>文字轉語音</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>無法取得上次的檔案路徑。</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>列印樣張並選擇列印速度與濃度</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>手動選擇速度與濃度</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>將設定儲存至檔案</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>列印樣張標籤</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>列印標籤數 :</translation>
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
        <translation>標籤識別碼</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 英吋/秒</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>印表機工具</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>組態</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>物件清單</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>校正媒體</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>進入診斷模式</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>結束診斷模式</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>乙太網路連線不支援此功能。</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持長寬比</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>寬度(像素)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>高度(像素)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>抖色</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>影像名稱</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>副檔名</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>可用空間(KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>讀取印表機儲存區</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>測試列印</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>另存為檔案</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>刪除影像</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>刪除所有影像</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>影像資訊</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>呼叫影像</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>影像檢視器</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>抖色 : </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>誤差擴散</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>有序抖色</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>4x4 矩陣</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>8x8 矩陣</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>存取</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>存取
密碼</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>自動校正</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>自動校正失敗</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>自動校正成功</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>無法讀取 RFID 規格。</translation>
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
        <translation>資料</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>EPC 資料 :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>EPC
記憶區</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>RFID 設定讀取失敗</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>RFID 設定讀取成功</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <source>Input hexadecimal value. (ex: 12.34.AB.CD)</source>
        <translation>請輸入十六進位值。（例：12.34.AB.CD）</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>插入到標籤</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>詢答器位置無效。
設定範圍 : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>數值無效！
請檢查起始區塊編號與位元組數。</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>銷毀</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>銷毀
密碼</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>鎖定命令酬載</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>鎖定命令酬載</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>鎖定命令</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金屬</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>位元組數</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>標籤數</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>位元組數</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>重試次數</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>輸出方式</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>彈出 RFID 讀取視窗</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>RFID 組態</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>RFID 讀取</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>RFID 寫入</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>RFID 密碼</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>RFID 安全性</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>RFID 銷毀</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>銷毀標籤（之後標籤不再回應）。</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>資料讀取失敗</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>資料讀取成功</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>重設資料</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>設定資料</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>RFID 設定失敗</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>RFID 設定成功</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>起始區塊編號</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>TID
記憶區</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>標籤類型</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>詢答器位置</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>使用者資料</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>使用者
記憶區</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>存取密碼值無效！</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>銷毀密碼值無效！</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>寫入功率</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>資料寫入失敗</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>寫入成功</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>鎖定命令寫入失敗</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>解鎖命令寫入失敗</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>間隙下部位置</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>間隙上部位置</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>檢查標籤長度</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>列印設定</translation>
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
        <translation>標籤設定</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>媒體類型</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>邊距</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>省電模式</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>省電時間(2~255秒)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>檢查印表機狀態</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>印表機狀態</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>印表機狀態(僅序列埠)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>^CP 命令測試</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>^CU 命令測試</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>^ee 命令測試</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>CPS 命令測試</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>交握協定</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>資料長度</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>同位檢查</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>同位選擇</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>無同位</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>由指撥開關</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬體版本</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>使用者定義印表機 ID</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>紙張寬度</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>紙張長度</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>間隙長度</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>紙張水平邊距</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>紙張垂直邊距</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>列印濃度</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>列印選通</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>列印速度</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>撕紙/切紙</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>間隙偵測位置</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>寬度  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>長度 :</translation>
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
        <translation>頂部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>間隙</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>黑標</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>狀態正常</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>缺紙</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>上蓋開啟</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>切刀卡住</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>列印頭過熱</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>間隙偵測錯誤</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>碳帶用完</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>正在產生標籤</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>正在列印標籤</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>已發出標籤暫停</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>卡紙</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>列印頭過熱</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>無錯誤</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>語法錯誤</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>超出邊界</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>條碼錯誤</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>記憶體錯誤</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>RS-232 錯誤</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>名稱重複</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>找不到名稱</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>不在資料輸入中</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>列印頭抬起</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>暫停模式</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>印表機忙碌</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>切刀卡住</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>非法中斷</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>進紙過多</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>撕紙/切紙讀取失敗</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>所有使用者設定初始化成功</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>所有使用者設定初始化失敗</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>序列埠設定讀取成功</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>序列埠設定讀取失敗</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>請關閉程式並重新連接印表機</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>硬體版本最多 4 個字元。</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>USB 序號最多 16 個字元。</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>印表機 ID最多 7 個字元。</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>紙張寬度設定成功</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>紙張寬度設定失敗</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>紙張寬度讀取失敗</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>紙張長度設定成功</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>紙張長度設定失敗</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>紙張長度讀取失敗</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>間隙長度設定成功</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>間隙長度設定失敗</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>間隙長度讀取失敗</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>紙張水平邊距設定成功</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>紙張水平邊距設定失敗</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>紙張水平邊距讀取失敗</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>紙張垂直邊距設定成功</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>紙張垂直邊距設定失敗</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>紙張垂直邊距讀取失敗</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>列印濃度設定成功</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>列印濃度設定失敗</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>列印濃度讀取失敗</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>列印選通設定成功</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>列印選通設定失敗</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>列印選通讀取失敗</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>列印速度設定成功</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>列印速度設定失敗</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>列印速度讀取失敗</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>列印偏移設定成功</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>列印偏移設定失敗</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>列印偏移讀取失敗</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>間隙偵測位置設定成功</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>間隙偵測位置設定失敗</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>間隙偵測位置讀取失敗</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>撕紙/切紙設定成功</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>撕紙/切紙設定失敗</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>硬體版本設定成功</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>硬體版本設定失敗</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>硬體版本初始化成功</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>硬體版本初始化失敗</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>USB 序號設定成功</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>USB 序號設定失敗</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>USB 序號初始化成功</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>USB 序號初始化失敗</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>印表機 ID設定成功</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>印表機 ID設定失敗</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>印表機 ID初始化成功</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>印表機 ID初始化失敗</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>硬體版本為空</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>USB 序號為空</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>印表機 ID為空</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>文字轉語音</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>要朗讀的文字</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>儲存至檔案</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>選擇字型類型</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>選擇要從 TrueType 字型產生的字型類型：</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>TTF 轉點陣字型</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>選擇字型</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>字碼頁</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>字距:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>空格
寬度:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>自訂大小</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>儲存名稱:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>列印已存字型清單</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>編輯測試文字</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>字型名稱:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>列印
測試文字</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>列印
全部字元</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>此解析度下最大字型大小為 %1 Pt.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>point</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>水平調整</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>像素</translation>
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
        <translation>符合寬度</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>QMR(TAGO) 命令測試器</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>QMR(TAGO) 命令</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>列印模組</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>雙位元組代碼</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>RFID 寫入與讀取</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>多次傳送</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>速度、濃度與方向</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>邊距、寬度與長度</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>線條與方框</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>一維條碼</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>二維條碼</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>點陣文字</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>向量文字</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>份數</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>字元集</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>一維條碼命令</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>二維條碼命令</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>線條方框命令</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>點陣文字命令</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>向量文字命令</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>列印份數</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>字元集命令</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>單位換算</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>尋找字型</translation>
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
        <translation>條碼</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>窄條寬</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>寬條寬</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>可讀字元</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>靜區</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>二維條碼類型 :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>起點 X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>起點 Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>終點 X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>終點 Y</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>最大列數</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>最大欄數</translation>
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
        <translation>壓縮</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原點</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>模組寬</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>條高</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>條尺寸</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>選用</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>水平倍數</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>垂直倍數</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>間距_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反白</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>字元間距</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>文字方向</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>國際字元集</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>80H 以下</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>80H 以上</translation>
    </message>
    <message>
        <source>International</source>
        <translation>國際</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>全部字碼表測試</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>英吋轉 mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>英吋轉點</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>點轉英吋</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>點轉 mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm 轉英吋</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm 轉點</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>解析度: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>字型尋找</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高度 :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>最相似</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>相似且取整</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>列印比較</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>X 倍數</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Y 倍數</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>TTF 轉向量字型</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>字型名稱</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>儲存區字型清單</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>100% 時一個列印點顯示為一個螢幕像素</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 點，%3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 份</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>沒有可列印的內容</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>%1 個命令無法辨識</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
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
        <translation>美國</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法國</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德國</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>英國</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>丹麥 I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>義大利</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>丹麥 II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>西班牙 II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>拉丁美洲</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>韓國</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>斯洛維尼亞/克羅埃西亞</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>欄位中含有控制字元（%1），它會截斷命令列。請將其刪除。</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>將印表機的所有設定還原為出廠值?
此操作無法復原。</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>印表機已採用出廠設定。</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>已還原印表機原有的濃度 (%1) 與速度 (%2)。</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>省電時間為 0 到 255 秒。</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>其餘的值未讀取:印表機已停止回應。</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>IP 位址無效:四個數字皆須介於 0 到 255。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>已在 %2 位元組中的 %1 位元組後停止。</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>掃描已停止:未讀取任何資料。</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>建議層級</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>印表機執行收據模擬時無法使用:請切換為標籤模擬(使用者設定,模擬)後再使用此工具。</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>沒有可播放語音的音訊輸出。「儲存至檔案」仍可產生片段。</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>無法啟動語音引擎 (espeak-ng)。</translation>
    </message>
</context>
</TS>
