<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>Windows 套接字初始化失败。</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>端口错误！请检查打印机端口后重新连接。</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>读取状态数据失败！</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>此命令仅适用于串口！</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>PCX 文件下载完成。</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>请选择 PCX 文件！</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>获取打印机信息成功。</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>获取打印机信息失败。</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>未选择保存文件</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>未选择加载文件</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>无法打开端口！请检查打印机和电缆。</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>端口打开成功。</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>通信设置成功</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>请关闭打印机后再重新打开</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>串口通信设置失败</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>起始块的值有误！</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>结束块的值有误！</translation>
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
        <translation>文件下载完成。</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>请选择一个文件！</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>文本;数字;二进制</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>左上;居中</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>无;粗体</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>无;反白</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>无;斜体</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>右;居中;左</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>从左到右;从右到左</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>无;偶校验;奇校验</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>软件;硬件</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>USB 序列号必须为 13 位数字</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>USB 序列号设置成功</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>USB 序列号必须为 16 位数字</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>收到异常数据。
请重新连接打印机。</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>没有可用端口</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>已另存为 PRN 文件。</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>请选择 PCX 或 PRN 文件！</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>请选择正确的字体！</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>请选择要删除的字体！</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>请选择要测试打印的字体！</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>请选择文件！</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>请选择要删除的图像！</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>中文（简体）;中文（繁体）;英语;法语;德语;匈牙利语;意大利语;日语;韩语;波兰语;俄语;西班牙语;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>标签打印记录</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>标签累计记录</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>清除标签统计</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>米</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>次</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>软件</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>美国;法国;德国;英国;丹麦 I;瑞典;意大利;西班牙 I;日本;挪威;丹麦 II;西班牙 II;拉丁美洲;韩国;斯洛文尼亚/克罗地亚;中国</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>存储名称</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>文件大小(KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>启用</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>上盖打开;缺纸;打印头过热;切刀错误;蜂鸣音;报警音</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>文件太大。
请选择小于 2MB 的文件。</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>名称无效。
请输入 1 到 8 个字母或数字。</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>图像过大，已缩小到最大尺寸。
宽高比可能有所不同。</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>无;误差扩散;有序抖动;4x4 矩阵;8x8 矩阵</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>文件太大，无法保存。</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>文件大小 : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>可下载大小 : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>存储中已存在以下文件名。</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>文件名 : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>是否覆盖？</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP 数字比较;SSP 密钥输入</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>经典;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>男声;女声</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>请输入文本。</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>TTS 转换失败！</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>TTS 转换成功。
是否关闭此对话框并加载 TTS 文件以供下载？</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>默认</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>检测到异常数据。</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>请重新启动打印机，稍候片刻后再次读取存储。</translation>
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
        <translation>“删除所有 BAS 文件”功能将删除所选存储中的所有 BAS 文件。
是否继续？</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>BAS 文件名</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>BAS 文件名最多 20 个字符，不含扩展名 ".BAS"（4 个字符）。</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>当前 BAS 文件名长度（不含 ".BAS"） :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>BAS 文件名除空格外至少需要 1 个字符。</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>名称无效。</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>将打印以下字体的字符表。
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>字体名称 : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
编码范围 :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>以下文件路径已在列表中，编号 </translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>目标文件列表为空。</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>无法打开以下文件，操作已中止。</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>文件合并完成。</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>传感器数据读取失败！</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>请选择传感级别。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>并口</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>流控制</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>退 出</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>用户设置</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>打印机工具</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>打印质量设置</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>校准设置管理</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>PCX 文件下载</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>图像转换</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>TTF 转换</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>BAS 文件下载</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>通信工具</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>TAGO 测试工具</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>写入/读取</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>已连接：%1（%2）</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>用户设置管理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>保存配置文件…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>应用配置文件…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>应用配置文件</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>配置文件已保存。</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>配置文件未保存：</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>配置文件未应用：</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>打印机的设置已与该配置文件一致。</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>是否将这些设置写入打印机？</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>配置文件已应用。</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>打印机未接受以下设置：</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>实时时钟</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>MP3 下载</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>仿真</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>打印和页面        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>硬件信息</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>打印机信息</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>从打印机读取</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>写入打印机</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>标签参数</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>速度和浓度</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>介质</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>标签宽度</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>标签高度</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>速度 (英寸/秒):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>浓度:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>打印方式:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>介质类型:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>撕纸位置调整</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>打印偏移</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>单位:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>点</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>从上到下</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>从下到上</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>热转印</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>热敏</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>间隙检测</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续纸</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>黑标检测</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>出纸方式</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>走纸选项</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>退纸</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>撕纸</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>切刀</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>剥离</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>走纸到下一张标签</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>校准介质</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>设置标签长度</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>不走纸</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>不退纸</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>打印前</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>打印后</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>张标签</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>关机时间(1~90分钟)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>节能</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>节能时间(10~255秒)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的数值。</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (票据);TAGO (标签)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>如果将仿真切换为 KVX/POS，将无法再使用本工具更改打印机设置。
是否切换？</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>仿真切换成功。</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>打印机重启后，可使用 Tessaly POS Tool 更改打印机设置。</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>默认代码页  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>默认国际字符集(ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>锁定 :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>型号名称 :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>型号类型 :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>固件版本 :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>打印头温度 :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>电机走纸累计 :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>电机走纸永久累计 :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>打印头通电累计 :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>打印头通电永久累计 :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>自动切刀累计 :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>切刀永久累计 :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>仿真 :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>清零电机统计</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>清零打印头统计</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>清零切刀统计</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>USB 序列号</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>BAS 文件下载(*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>BAS 文件信息</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>BAS 删除</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>ZB 执行</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>文件名: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>文件大小: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 字节</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>BAS 名称 :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>BAS 名称</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>下载到 &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>打印 BAS 信息</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>读取 BAS 信息 &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>BAS 文件名 :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>删除 BAS</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>删除全部 BAS</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>存储 :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>ZB 启动</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>ZB 结束</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>合并文件</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>文件合并</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>选择
文件夹</translation>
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
        <translation>合并</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>通信窗口</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>发送命令数据</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>复制 (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>剪切 (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>粘贴 (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>替换 (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>从打印机接收的数据</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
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
        <translation>打印代码</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>查找内容:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>替换为:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>双字节代码页</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>代码表 :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>起始块 :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>结束块 :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>块范围 :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>打印所有块的字符代码</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>点阵字体</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>矢量字体</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>点阵字体名称: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>矢量字体宽度 :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>矢量字体高度 :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>打印字符</translation>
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
        <translation>检查传感器值</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>标签长度</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>传感类型</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>传感级别</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>保存校准</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>取消校准</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>间隙中间值</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>间隙数</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>标签长度必须为 1 至 999 mm。</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>精细校准</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>细分级别</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>手动校准</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>串口通信设置</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>波特率 :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>数据长度 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>校验 :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>停止位 :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>协议模式 :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>蓝牙通信设置</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>USB 适配器类型</translation>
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
        <translation>MAC 地址 :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>设备名称 :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>加密 :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>连接模式 :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>角色模式 :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>配对模式 :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN 码 :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>设置实时时钟</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>将实时时钟设为电脑时间</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>将实时时钟设为:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>文件路径 :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>文件名 :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>文件大小 :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>类别 :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>语音合成</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>文字转语音</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>无法获取上次的文件路径。</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>打印样张并选择打印速度和浓度</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>手动选择速度和浓度</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>将设置保存到文件</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>打印样张标签</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>打印标签数 :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>速度 :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>浓度 :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>标签标识</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 英寸/秒</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>打印机工具</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>对象列表</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>校准介质</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>进入诊断模式</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>退出诊断模式</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>以太网连接不支持此功能。</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>宽度(像素)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>高度(像素)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>图像名称</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>可用空间(KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>读取打印机存储</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>测试打印</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>另存为文件</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>删除图像</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>删除所有图像</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>调用图像</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>图像查看器</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>抖动 : </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>误差扩散</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>有序抖动</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>4x4 矩阵</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>8x8 矩阵</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>访问
密码</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>自动校准</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>自动校准失败</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>自动校准成功</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>无法读取 RFID 规格。</translation>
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
        <translation>数据</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>EPC 数据 :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>EPC
存储区</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>RFID 设置读取失败</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>RFID 设置读取成功</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Input hexadecimal value. (ex: 12.34.AB.CD)</source>
        <translation>请输入十六进制值。（例：12.34.AB.CD）</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>插入到标签</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>应答器位置无效。
设置范围 : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>数值无效！
请检查起始块号和字节数。</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>销毁</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>销毁
密码</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>锁定命令负载</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>锁定命令负载</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>锁定命令</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>字节数</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>标签数</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>字节数</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>重试次数</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>输出方式</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>弹出 RFID 读取窗口</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>RFID 配置</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>RFID 读取</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>RFID 写入</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>RFID 密码</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>RFID 安全</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>RFID 销毁</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>销毁标签（之后标签不再应答）。</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>数据读取失败</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>数据读取成功</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>重置数据</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>设置数据</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>RFID 设置失败</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>RFID 设置成功</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>起始块号</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>TID
存储区</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>标签类型</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>应答器位置</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>用户数据</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>用户
存储区</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>访问密码值无效！</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>销毁密码值无效！</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>写入功率</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>数据写入失败</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>写入成功</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>锁定命令写入失败</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>解锁命令写入失败</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>间隙下部位置</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>间隙上部位置</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>检查标签长度</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>浓度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>标签设置</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>介质类型</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>节能模式</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>节能时间(2~255秒)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>检查打印机状态</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>打印机状态</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>打印机状态(仅串口)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>^CP 命令测试</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>^CU 命令测试</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>^ee 命令测试</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>CPS 命令测试</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>握手协议</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>奇偶校验</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>校验选择</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>由拨码开关</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>用户定义打印机 ID</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>纸张宽度</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>纸张长度</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>间隙长度</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>纸张水平边距</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>纸张垂直边距</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>打印浓度</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>打印选通</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>撕纸/切纸</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>间隙检测位置</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>宽度  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>长度 :</translation>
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
        <translation>顶部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>间隙</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>黑标</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>状态正常</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>缺纸</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>盖子打开</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>切刀卡住</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>打印头过热</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>间隙检测错误</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>碳带用完</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>正在生成标签</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>正在打印标签</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>已发出标签暂停</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>卡纸</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>打印头过热</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>语法错误</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>超出边界</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>条码错误</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>内存错误</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>RS-232 错误</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>名称重复</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>未找到名称</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>不在数据输入中</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>打印头抬起</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>暂停模式</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>打印机忙</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>切刀卡住</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>非法中断</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>走纸过多</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>撕纸/切纸读取失败</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>所有用户设置初始化成功</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>所有用户设置初始化失败</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>串口设置读取成功</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>串口设置读取失败</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>请关闭程序并重新连接打印机</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>硬件版本最多 4 个字符。</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>USB 序列号最多 16 个字符。</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>打印机 ID最多 7 个字符。</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>纸张宽度设置成功</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>纸张宽度设置失败</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>纸张宽度读取失败</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>纸张长度设置成功</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>纸张长度设置失败</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>纸张长度读取失败</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>间隙长度设置成功</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>间隙长度设置失败</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>间隙长度读取失败</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>纸张水平边距设置成功</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>纸张水平边距设置失败</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>纸张水平边距读取失败</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>纸张垂直边距设置成功</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>纸张垂直边距设置失败</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>纸张垂直边距读取失败</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>打印浓度设置成功</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>打印浓度设置失败</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>打印浓度读取失败</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>打印选通设置成功</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>打印选通设置失败</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>打印选通读取失败</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>打印速度设置成功</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>打印速度设置失败</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>打印速度读取失败</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>打印偏移设置成功</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>打印偏移设置失败</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>打印偏移读取失败</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>间隙检测位置设置成功</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>间隙检测位置设置失败</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>间隙检测位置读取失败</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>撕纸/切纸设置成功</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>撕纸/切纸设置失败</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>硬件版本设置成功</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>硬件版本设置失败</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>硬件版本初始化成功</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>硬件版本初始化失败</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>USB 序列号设置成功</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>USB 序列号设置失败</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>USB 序列号初始化成功</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>USB 序列号初始化失败</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>打印机 ID设置成功</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>打印机 ID设置失败</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>打印机 ID初始化成功</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>打印机 ID初始化失败</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>硬件版本为空</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>USB 序列号为空</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>打印机 ID为空</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>文字转语音</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>要朗读的文本</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>选择字体类型</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>选择要从 TrueType 字体生成的字体类型：</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>TTF 转点阵字体</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>代码页</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>字距:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>空格
宽度:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>自定义大小</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>保存名称:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>打印已存字体列表</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>编辑测试文本</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>字体名称:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>打印
测试文本</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>打印
全部字符</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>此分辨率下最大字号为 %1 Pt.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>point</source>
        <translation>磅</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>水平调整</translation>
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
        <translation>适应宽度</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>QMR(TAGO) 命令测试器</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>QMR(TAGO) 命令</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>打印模块</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>双字节代码</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>RFID 写入和读取</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>多次发送</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>速度、浓度和方向</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>边距、宽度和长度</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>线条和方框</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>一维条码</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>二维条码</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>点阵文本</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>矢量文本</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>字符集</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>一维条码命令</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>二维条码命令</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>线条方框命令</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>点阵文本命令</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>矢量文本命令</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>打印份数</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>字符集命令</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>单位换算</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>查找字体</translation>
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
        <translation>条码</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>窄条宽</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>宽条宽</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>可读字符</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>静区</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>二维条码类型 :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>起点 X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>起点 Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>终点 X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>终点 Y</translation>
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
        <translation>压缩</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>模块宽</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>条高</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>条尺寸</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>水平倍数</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>垂直倍数</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>间距_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反白</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>字间距</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>文字方向</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>国际字符集</translation>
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
        <translation>国际</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>全部代码表测试</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>英寸转 mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>英寸转点</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>点转英寸</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>点转 mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm 转英寸</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm 转点</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>分辨率: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>字体查找</translation>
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
        <translation>查找</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>打印对比</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>X 倍数</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Y 倍数</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>TTF 转矢量字体</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>字体名称</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>存储字体列表</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>100% 时一个打印点显示为一个屏幕像素</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 点，%3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 份</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>无可打印内容</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>%1 条命令无法识别</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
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
        <translation>美国</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>丹麦 I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>意大利</translation>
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
        <translation>丹麦 II</translation>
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
        <translation>韩国</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>斯洛文尼亚/克罗地亚</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>字段中含有控制字符（%1），它会截断命令行。请将其删除。</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>将打印机的所有设置恢复为出厂值?
此操作无法撤消。</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>打印机已采用出厂设置。</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>已恢复打印机原有的浓度 (%1) 和速度 (%2)。</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>节能时间为 0 到 255 秒。</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>其余的值未读取:打印机已停止响应。</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>IP 地址无效:四个数字均须在 0 到 255 之间。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>已在 %2 字节中的 %1 字节后停止。</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>扫描已停止:未读取任何数据。</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>建议级别</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>打印机运行收据仿真时不可用:请切换到标签仿真(用户设置,仿真)后使用此工具。</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>没有可用于播放语音的音频输出。“保存到文件”仍可生成剪辑。</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>无法启动语音引擎 (espeak-ng)。</translation>
    </message>
</context>
</TS>
