<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>Initialisierung der Windows-Sockets fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>Portfehler! Bitte den Druckerport prüfen und erneut verbinden.</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>Statusdaten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>Dieser Befehl gilt nur für die serielle Schnittstelle!</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>Der PCX-Datei-Download ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>Bitte PCX-Dateien auswählen!</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>Druckerinformationen erfolgreich gelesen.</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>Druckerinformationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>Keine Datei zum Speichern ausgewählt</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>Keine Datei zum Laden ausgewählt</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>Port kann nicht geöffnet werden! Bitte Drucker und Kabel prüfen.</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>Port erfolgreich geöffnet.</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>Kommunikationseinstellung erfolgreich gesetzt</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>Bitte den Drucker aus- und wieder einschalten</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>Serielle Kommunikationseinstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>Der Startblock-Wert ist falsch!</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>Der Endblock-Wert ist falsch!</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>Befehl ^cp</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>Befehl ^cu</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>Befehl ^ee</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>Befehl CPS</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>Der Datei-Download ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>Bitte eine Datei auswählen!</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>Text;Numerisch;Binär</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>Oben links;Mitte</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>Keine;Fett</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>Keine;Invertiert</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>Keine;Kursiv</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>Rechts;Mitte;Links</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>Links nach rechts;Rechts nach links</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>Keine;Gerade;Ungerade</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>Software;Hardware</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>Die USB-Seriennummer muss eine 13-stellige Zahl sein</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>USB-Seriennummer erfolgreich gesetzt</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>Die USB-Seriennummer muss eine 16-stellige Zahl sein</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>Fehlerhafte Daten empfangen.
Bitte den Drucker neu verbinden.</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>Keine verfügbaren Ports</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>Speichern als PRN-Datei abgeschlossen.</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>Bitte eine PCX- oder PRN-Datei auswählen!</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>Bitte die richtige Schrift auswählen!</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>Bitte die zu löschende Schrift auswählen!</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>Bitte die Schrift für den Testdruck auswählen!</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>Bitte die Datei auswählen!</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>Bitte das zu löschende Bild auswählen!</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>Chinesisch - vereinfacht;Chinesisch - traditionell;Englisch;Französisch;Deutsch;Ungarisch;Italienisch;Japanisch;Koreanisch;Polnisch;Russisch;Spanisch;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>Etikettendruck-Verlauf</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>Dauerhafter Etikettenverlauf</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>Etikettenstatistik zurücksetzen</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>Meter</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>Mal</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>Software</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>USA;Frankreich;Deutschland;Großbritannien;Dänemark I;Schweden;Italien;Spanien I;Japan;Norwegen;Dänemark II;Spanien II;Lateinamerika;Korea;Slowenien/Kroatien;China</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>Speichername</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>Dateigröße (KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>Deckel offen;Papier leer;Druckkopf überhitzt;Abschneidefehler;Signalton;Alarmton</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>Die Datei ist zu groß.
Bitte eine Datei unter 2 MB auswählen.</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>Ungültiger Name.
Bitte 1 bis 8 alphanumerische Zeichen eingeben.</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>Das Bild war zu groß und wurde auf die maximale Größe verkleinert.
Das Seitenverhältnis kann abweichen.</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>Keine;Fehlerdiffusion;Geordnetes Dithering;4x4-Matrix;8x8-Matrix</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>Die Datei ist zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>Dateigröße : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>Herunterladbare Dateigröße : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>Der folgende Dateiname ist im Speicher bereits vorhanden.</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>Dateiname : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>Möchten Sie überschreiben?</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP Numerischer Vergleich;SSP Passkey-Eingabe</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>Klassisch;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>Männlich;Weiblich</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>Bitte den Text eingeben.</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>TTS-Umwandlung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>TTS erfolgreich umgewandelt.
Möchten Sie diesen Dialog schließen und die TTS-Datei zum Download laden?</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>Fehlerhafte Daten erkannt.</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>Bitte den Drucker neu starten, etwas warten und den Speicher erneut lesen.</translation>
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
        <translation>Die Funktion „Alle BAS-Dateien löschen" löscht alle BAS-Dateien aus dem gewählten Speicher.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>BAS-Dateiname</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>BAS-Dateinamen dürfen höchstens 20 Zeichen lang sein, ohne die Erweiterung ".BAS" (4 Zeichen).</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>Länge des aktuellen BAS-Dateinamens (ohne ".BAS") :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>Der BAS-Dateiname muss mindestens 1 Zeichen ohne Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>Dies ist ein ungültiger Name.</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>Die Zeichentabelle der folgenden Schrift wird gedruckt.
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>Schriftname : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
Codebereich :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>Der folgende Dateipfad ist bereits in der Liste vorhanden, Nr. </translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>Die Zieldateiliste ist leer.</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>Die folgende Datei konnte nicht geöffnet werden, der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>Das Zusammenführen der Dateien ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>Sensordaten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>Bitte die Sensorstufe wählen.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriell</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flusssteuerung</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Portnummer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>B E E N D E N</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Benutzereinstellung</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>Druckerwerkzeug</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>Druckereinstellungen konfigurieren</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>Druckqualität konfigurieren</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>Kalibrierung verwalten</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>PCX-Datei-Download</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Bildkonverter</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>TTF-Konverter</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>BAS-Datei-Download</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>Kommunikationswerkzeug</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>TAGO-Testwerkzeug</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>Konfiguration festlegen</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>Schreiben/Lesen</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>Verbunden: %1 an %2</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>Profil speichern…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>Profil übertragen…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Profil übertragen</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>Das Profil wurde gespeichert.</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>Das Profil wurde nicht gespeichert:</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>Das Profil wurde nicht übertragen:</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>Der Drucker hat bereits die Einstellungen des Profils.</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>Diese Einstellungen an den Drucker senden?</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>Das Profil wurde übertragen.</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>Diese Einstellungen hat der Drucker nicht übernommen:</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>Echtzeituhr</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>MP3-Download</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulation</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>Druck &amp;&amp; Seite</translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>Hardware-Info</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>Druckerinfo</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>Vom Drucker lesen</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>An Drucker senden</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>Etikettenparameter</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>Geschwindigkeit und Schwärzung</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Etikettenbreite</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Etikettenhöhe</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>Geschwindigkeit (Zoll/s):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Schwärzung:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>Druckverfahren:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>Medientyp:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>Abreißkorrektur</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>Druckversatz</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>EINHEIT:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Oben nach unten</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Unten nach oben</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Thermotransfer</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Thermodirekt</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>Lückenerkennung</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>Markenerkennung</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>Medienbehandlung</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>Vorschuboptionen</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>Rückvorschub</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spiegelbild</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>Abreißen</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>Schneider</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>Vorschub zum nächsten Etikett</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>Medium kalibrieren</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>Etikettenlänge setzen</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>Kein Vorschub</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>Kein Rückvorschub</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Standardeinstellung</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>Vor dem Druck</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>Nach dem Druck</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>Etikett(en)</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Abschalten</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>Abschaltzeit (1~90 min)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Energiesparen</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>Energiesparzeit (10~255 s)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (Beleg);TAGO (Etikett)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>Nach dem Wechsel zur Emulation KVX/POS lassen sich die Druckereinstellungen mit diesem Programm nicht mehr ändern.
Möchten Sie wechseln?</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>Die Emulation wurde gewechselt.</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>Nach dem Neustart des Druckers lassen sich seine Einstellungen mit dem Tessaly POS Tool ändern.</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>Standard-Codepage  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>Internationaler Standardzeichensatz (ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>Sperren :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>Modell :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>Modelltyp :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Firmware-Version :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>Druckkopftemperatur :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>Motorvorschub gesamt :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>Motorvorschub dauerhaft :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>Druckkopf-Einsatz gesamt :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>Druckkopf-Einsatz dauerhaft :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>Schnitte gesamt :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>Schnitte dauerhaft :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>Emulation :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>Motorzähler zurücksetzen</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>Druckkopfzähler zurücksetzen</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>Schneidezähler zurücksetzen</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>USB-Seriennummer</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SETZEN</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>BAS-Datei herunterladen (*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>BAS-Dateiinformationen</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>BAS löschen</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>ZB ausführen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Dateigröße: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 Byte</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>BAS-Name:</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>BAS-Name</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>Herunterladen nach &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>BAS-Informationen drucken</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>BAS-Informationen lesen von &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>BAS-Dateiname:</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>BAS löschen</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>Alle BAS löschen</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>ZB starten</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>ZB beenden</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Dateien zusammenführen</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>Dateien zusammenführen</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>Ordner
wählen</translation>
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
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>Kommunikationsfenster</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>Befehlsdaten senden</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Ausschneiden (Strg+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>Ersetzen (Strg+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>Vom Drucker empfangene Daten</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Datentyp</translation>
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
        <translation>Codes drucken</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>2-Byte-Codepage</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>Codetabelle :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>Startblock :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>Endblock :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>Blockbereich :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>Zeichencodes aller Blöcke drucken</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>Bitmap-Schrift</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>Vektorschrift</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>Bitmap-Schriftname: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>Vektorschrift-Breite :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>Vektorschrift-Höhe :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>Zeichen drucken</translation>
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
        <translation>A1 bis F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>A1 bis E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>81 bis EE, FA bis FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>Sensorwerte prüfen</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Etikettenlänge</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>Sensorstufe</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Kalibrierung speichern</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>Kalibrierung abbrechen</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>Mittlerer Lückenwert</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>Lückenanzahl</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>Die Etikettenlänge muss 1 bis 999 mm betragen.</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>Kalibrierung fein</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>Feinstufe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Manuelle Kalibrierung</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>Einstellung der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>Baudrate :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>Datenlänge :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parität :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>Stoppbit :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>Protokoll :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Bluetooth-Einstellung</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>USB-Dongle</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>MAC-Adresse :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>Gerätename :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>Verschlüsselung :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Verbindungsmodus :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>Rolle :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>Kopplungsmodus :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN-Code :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>Echtzeituhr stellen</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>Echtzeituhr auf die Uhr des Computers stellen</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>Echtzeituhr stellen auf:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>Dateipfad :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Dateiname :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Dateigröße :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategorie :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>Text in Sprache</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>Der Pfad der letzten Datei ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>Musteretiketten drucken und Geschwindigkeit und Schwärzung wählen</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>Geschwindigkeit und Schwärzung selbst wählen</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>Einstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>Musteretikett(en) drucken</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>Anzahl der Etiketten :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Geschwindigkeit :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>Schwärzung :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>Etikettenkennung</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 Zoll/s</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>Druckerwerkzeuge</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>Objektliste</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>Medium kalibrieren</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>Diagnosemodus starten</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>Diagnosemodus beenden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>Über Ethernet nicht unterstützt.</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>Breite (Pixel)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>Höhe (Pixel)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rasterung</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Bildname</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>Freier Speicher (KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>Druckerspeicher lesen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Testdruck</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>Alle Bilder löschen</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>Bild abrufen</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Bildbetrachter</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>Rasterung: </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>Fehlerdiffusion</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>Geordnete Rasterung</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>4x4-Matrix</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>8x8-Matrix</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>Zugriffs-
Passwort</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autokalibrierung</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>Autokalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>Autokalibrierung erfolgreich</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>RFID-Spezifikation kann nicht gelesen werden.</translation>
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
        <translation>Daten</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>EPC-Daten :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>EPC-
Speicher</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>RFID-Einstellung lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>RFID-Einstellung erfolgreich gelesen</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Input hexadecimal value. (ex: 12.34.AB.CD)</source>
        <translation>Hexadezimalwert eingeben. (z. B. 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>In Etikett einfügen</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>Ungültige Transponderposition.
Einstellbereich : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>Ungültiger Wert!
Bitte Startblocknummer und Anzahl Bytes prüfen.</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>Kill-
Passwort</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>Sperrbefehl-Nutzdaten</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>Sperrbefehl-Nutzdaten</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>Sperrbefehl</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>Anzahl Bytes</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>Anzahl Etiketten</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>Anzahl Bytes</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>Anzahl Wiederholungen</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>Ausgabeart</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>RFID-Lesefenster öffnen</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>RFID-Konfiguration</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>RFID lesen</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>RFID schreiben</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>RFID-Passwort</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>RFID-Sicherheit</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>RFID deaktivieren</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>Tag deaktivieren (er antwortet nicht mehr).</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>Daten lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>Daten erfolgreich gelesen</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>Daten zurücksetzen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>Daten festlegen</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>RFID-Einstellung setzen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>RFID-Einstellung erfolgreich gesetzt</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>Startblocknummer</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>TID-
Speicher</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>Tag-Typ</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>Transponderposition</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>Benutzer-
speicher</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>Wert für Zugriff ist ungültig!</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>Wert für Kill ist ungültig!</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>Schreibleistung</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>Daten schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>Schreiben erfolgreich</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>Sperrbefehl schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>Entsperrbefehl schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>Untere Position der Lücke</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>Obere Position der Lücke</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>Etikettenlänge prüfen</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>Druckeinstellung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Schwärzung</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>Etiketteneinstellung</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>Energiesparzeit (2~255 s)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>Druckerstatus prüfen</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>Druckerstatus</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>Druckerstatus (nur seriell)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>^CP-Befehl testen</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>^CU-Befehl testen</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>^ee-Befehl testen</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>CPS-Befehl testen</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>Handshake</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>Datenlänge</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>Paritätsprüfung</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>Paritätsauswahl</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Keine Parität</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>Per DIP-Schalter</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>Benutzerdefinierte Drucker-ID</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>Papierbreite</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>Papierlänge</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>Lückenlänge</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>Horizontaler Papierrand</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>Vertikaler Papierrand</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>Druckschwärzung</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>Druck-Strobe</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>Abreißen/Schneiden</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>Position der Lückenerkennung</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>Breite  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Länge :</translation>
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
        <translation>2,5 ips</translation>
    </message>
    <message>
        <source>3.0 ips</source>
        <translation>3,0 ips</translation>
    </message>
    <message>
        <source>4.0 ips</source>
        <translation>4,0 ips</translation>
    </message>
    <message>
        <source>5.0 ips</source>
        <translation>5,0 ips</translation>
    </message>
    <message>
        <source>6.0 ips</source>
        <translation>6,0 ips</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>Schwarzmarke</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>Status OK</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>Papier leer</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Deckel offen</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>Schneidwerk blockiert</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>Druckkopf überhitzt</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>Fehler bei Lückenerkennung</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>Farbband zu Ende</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>Etikett wird aufgebaut</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>Etikett wird gedruckt</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>Ausgegebenes Etikett angehalten</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>Papierstau</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>Druckkopf überhitzt</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>Rand überschritten</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>Barcodefehler</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>Zu wenig Speicher</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>RS-232-Fehler</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Doppelter Name</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>Name nicht gefunden</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>Nicht in Dateneingabe</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>Druckkopf offen</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>Pausenmodus</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>Drucker beschäftigt</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>Schneidwerk blockiert</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>Unzulässiger Interrupt</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>Übermäßiger Vorschub</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>Lesen der Abreiß-/Schneideposition fehlgeschlagen</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>Alle Benutzereinstellungen wurden zurückgesetzt</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>Zurücksetzen aller Benutzereinstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>Serielle Einstellungen wurden gelesen</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>Lesen der seriellen Einstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>Bitte schließen Sie das Programm und verbinden Sie den Drucker neu</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>Die Hardwareversion darf höchstens 4 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>Die Seriennummer darf höchstens 16 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>Die Drucker-ID darf höchstens 7 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>Setzen der Papierbreite erfolgreich</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>Setzen der Papierbreite fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>Lesen der Papierbreite fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>Setzen der Papierlänge erfolgreich</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>Setzen der Papierlänge fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>Lesen der Papierlänge fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>Setzen der Lückenlänge erfolgreich</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>Setzen der Lückenlänge fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>Lesen der Lückenlänge fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>Setzen des horizontalen Papierrands erfolgreich</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>Setzen des horizontalen Papierrands fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>Lesen des horizontalen Papierrands fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>Setzen des vertikalen Papierrands erfolgreich</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>Setzen des vertikalen Papierrands fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>Lesen des vertikalen Papierrands fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>Setzen der Druckschwärzung erfolgreich</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>Setzen der Druckschwärzung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>Lesen der Druckschwärzung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>Setzen des Strobe erfolgreich</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>Setzen des Strobe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>Lesen des Strobe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>Setzen der Geschwindigkeit erfolgreich</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>Setzen der Geschwindigkeit fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>Lesen der Geschwindigkeit fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>Setzen des Druckversatzes erfolgreich</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>Setzen des Druckversatzes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>Lesen des Druckversatzes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>Setzen der Lückenerkennungsposition erfolgreich</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>Setzen der Lückenerkennungsposition fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>Lesen der Lückenerkennungsposition fehlgeschlagen</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>Setzen der Abreiß-/Schneideposition erfolgreich</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>Setzen der Abreiß-/Schneideposition fehlgeschlagen</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>Setzen der Hardwareversion erfolgreich</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>Setzen der Hardwareversion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>Zurücksetzen der Hardwareversion erfolgreich</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>Zurücksetzen der Hardwareversion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>Setzen der USB-Seriennummer erfolgreich</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>Setzen der USB-Seriennummer fehlgeschlagen</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>Zurücksetzen der USB-Seriennummer erfolgreich</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>Zurücksetzen der USB-Seriennummer fehlgeschlagen</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>Setzen der Drucker-ID erfolgreich</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>Setzen der Drucker-ID fehlgeschlagen</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>Zurücksetzen der Drucker-ID erfolgreich</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>Zurücksetzen der Drucker-ID fehlgeschlagen</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>Hardwareversion ist leer</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>Seriennummer ist leer</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>Drucker-ID ist leer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>Text in Sprache</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Zu sprechender Text</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>Welche Art Schrift soll aus einer TrueType-Schrift entstehen?</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>TTF-zu-Bitmapschrift-Konverter</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>Leerzeichen
breite:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>Angepasste Größe</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>Speichername:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>Gespeicherte Schriften drucken</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>Testtext bearbeiten</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Schriftname:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>Testtext
drucken</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>Alle Zeichen
drucken</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>Die größte Schriftgröße bei dieser Auflösung ist %1 Pt.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>Horizontale Verschiebung</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>QMR(TAGO)-Befehlstester</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>QMR(TAGO)-Befehl</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>Druckmodule</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>2-Byte-Code</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>RFID schreiben und lesen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>Mehrfach senden</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>Geschwindigkeit &amp;&amp; Dichte &amp;&amp; Richtung</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>Rand &amp;&amp; Breite &amp;&amp; Länge</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>Linie &amp;&amp; Rahmen</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>1D-Barcode</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>2D-Barcode</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>Bitmap-Text</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>Vektortext</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>1D-Barcode-Befehl</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>2D-Barcode-Befehl</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>Befehl Linie und Rechteck</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>Befehl Bitmap-Text</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>Befehl Vektortext</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>Druckkopien</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>Befehl Zeichensatz</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>Einheit umrechnen</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>Schrift suchen</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>X-Pos.</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Y-Pos.</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>X-Pos.</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Y-Pos.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>Schmalbalken B</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>Breitbalken B</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>Ruhezone</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>2D-Barcode-Typ :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Ende X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Ende Y</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>Max. Zeilen</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>Max. Spalten</translation>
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
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>Modulbreite</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Balkenhöhe</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>Balkengröße</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>H-Faktor</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>V-Faktor</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>Abstand_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invers</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>Schreibrichtung</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>Internationaler Zeichensatz</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>Unter 80H</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>Über 80H</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>Test aller Codetabellen</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>Zoll in mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>Zoll in Punkte</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>Punkte in Zoll</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>Punkte in mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm in Zoll</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm in Punkte</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>Auflösung: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>Schriftsuche</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Höhe :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>Am ähnlichsten</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>Ähnlich &amp;&amp; glatt</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>Zum Vergleich drucken</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>X-Faktor</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Y-Faktor</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>TTF-zu-Vektorschrift-Konverter</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>Schriften im Speicher</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>100 % zeigt einen Druckerpunkt als ein Bildschirmpixel</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 Punkte bei %3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 Exemplare</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Nichts zu drucken</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>%1 Befehle nicht verstanden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>400%</source>
        <translation>400 %</translation>
    </message>
    <message>
        <source>U.S.A</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>Großbritannien</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>Dänemark I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>Dänemark II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>Spanien II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>Lateinamerika</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>Slowenien/Kroatien</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>Ein Feld enthält ein Steuerzeichen (%1), das die Befehlszeile beenden würde. Bitte entfernen.</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>Alle Druckereinstellungen auf die Werkseinstellungen zurücksetzen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>Der Drucker hat die Werkseinstellungen übernommen.</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>Die eigene Druckdichte (%1) und Geschwindigkeit (%2) des Druckers wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>Die Energiesparzeit beträgt 0 bis 255 Sekunden.</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>Die übrigen Werte wurden nicht gelesen: Der Drucker antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>Die IP-Adresse ist ungültig: Jede ihrer vier Zahlen muss zwischen 0 und 255 liegen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>Angehalten nach %1 von %2 Bytes.</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>Die Abtastung wurde angehalten: es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>Spitzen</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>Vorgeschlagene Stufe</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>Nicht verfügbar, solange der Drucker in der Belegemulation läuft: Schalten Sie ihn auf Etikettenemulation um (Benutzereinstellung, Emulation), um dieses Werkzeug zu nutzen.</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>Keine Audioausgabe verfügbar, um die Sprache abzuspielen. Mit „In Datei speichern“ wird der Clip trotzdem erstellt.</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>Die Sprachausgabe (espeak-ng) konnte nicht gestartet werden.</translation>
    </message>
</context>
</TS>
