<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>A Windows-szoftvercsatornák inicializálása sikertelen.</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>A fájl nem nyitható meg!</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>Porthiba! Ellenőrizze a nyomtató portját, és csatlakozzon újra.</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>Az állapotadatok olvasása sikertelen!</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>Ez a parancs csak soros csatolón használható!</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>A PCX-fájl letöltése befejeződött.</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>Válasszon PCX-fájlokat!</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>A nyomtatóadatok lekérdezése sikeres.</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>A nyomtatóadatok lekérdezése sikertelen.</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>Nincs kiválasztva mentendő fájl</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>Nincs kiválasztva betöltendő fájl</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>A port nem nyitható meg! Ellenőrizze a nyomtatót és a kábelt.</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>A port megnyitása sikeres.</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>A kommunikációs beállítás sikeres</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>Kapcsolja ki, majd be a nyomtatót</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>A soros kommunikáció beállítása sikertelen</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>A kezdőblokk értéke hibás!</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>A záróblokk értéke hibás!</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>^cp parancs</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>^cu parancs</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>^ee parancs</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>CPS parancs</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>A fájl letöltése befejeződött.</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>Válasszon egy fájlt!</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>Szöveg;Numerikus;Bináris</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>Bal felső;Közép</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>Nincs;Félkövér</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>Nincs;Inverz</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>Nincs;Dőlt</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>Jobbra;Középre;Balra</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>Balról jobbra;Jobbról balra</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>Nincs;Páros;Páratlan</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>Szoftveres;Hardveres</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>Az USB-sorozatszámnak 13 jegyű számnak kell lennie</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>Az USB-sorozatszám beállítása sikeres</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>Az USB-sorozatszámnak 16 jegyű számnak kell lennie</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>Hibás adat érkezett.
Csatlakoztassa újra a nyomtatót.</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>Nincs elérhető port</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>A mentés PRN-fájlként befejeződött.</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>Válasszon PCX- vagy PRN-fájlt!</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>Válassza ki a megfelelő betűtípust!</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>Válassza ki a törlendő betűtípust!</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>Válassza ki a próbanyomtatás betűtípusát!</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>Válassza ki a fájlt!</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>Válassza ki a törlendő képet!</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>Kínai - egyszerűsített;Kínai - hagyományos;Angol;Francia;Német;Magyar;Olasz;Japán;Koreai;Lengyel;Orosz;Spanyol;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>Címkenyomtatási előzmények</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>Állandó címkeelőzmények</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>Címkestatisztika törlése</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>méter</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>alkalom</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>PIN-kód</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>Hardveres</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>Szoftveres</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>USA;Franciaország;Németország;Egyesült Királyság;Dánia I;Svédország;Olaszország;Spanyolország I;Japán;Norvégia;Dánia II;Spanyolország II;Latin-Amerika;Korea;Szlovénia/Horvátország;Kína</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>Tároló neve</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>Fájlméret (KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>Letiltás</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>Engedélyezés</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>Nyitott fedél;Kifogyott papír;Túlmelegedett fej;Vágóhiba;Hangjelzés;Riasztás</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>A fájl túl nagy.
Válasszon 2 MB-nál kisebb fájlt.</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>Érvénytelen név.
Adjon meg 1–8 alfanumerikus karaktert.</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>A kép túl nagy volt, ezért a legnagyobb méretre kicsinyítettük.
A méretarány eltérhet.</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>Nincs;Hibadiffúzió;Rendezett raszterezés;4x4-es mátrix;8x8-as mátrix</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>A fájl túl nagy a mentéshez.</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>Fájlméret : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>Letölthető fájlméret : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>Az alábbi fájlnév már létezik a tárolóban.</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>Fájlnév : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>Felülírja?</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP numerikus összehasonlítás;SSP jelkulcs megadása</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>Klasszikus;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>Férfi;Női</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>Adja meg a szöveget.</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>A TTS átalakítás sikertelen!</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>A TTS átalakítás sikeres.
Bezárja ezt az ablakot, és betölti a TTS-fájlt a letöltéshez?</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>Hibás adat észlelhető.</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>Indítsa újra a nyomtatót, várjon egy kicsit, majd olvassa be újra a tárolót.</translation>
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
        <translation>Az Összes BAS-fájl törlése funkció minden BAS-fájlt töröl a kiválasztott tárolóból.
Folytatja?</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>A művelet megszakadt.</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>BAS-fájlnév</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>A BAS-fájlnevek legfeljebb 20 karakteresek lehetnek a ".BAS" kiterjesztés (4 karakter) nélkül.</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>A jelenlegi BAS-fájlnév hossza (".BAS" nélkül) :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>A BAS-fájlnévnek a szóközökön kívül legalább 1 karaktert kell tartalmaznia.</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>Ez a név érvénytelen.</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>Az alábbi betűtípus karaktertáblája kerül nyomtatásra.
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>Betűtípus neve : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
Kódtartomány :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>Az alábbi fájlútvonal már szerepel a listában, sorszám: </translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>A célfájlok listája üres.</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>Az alábbi fájl nem nyitható meg, a művelet megszakadt.</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>A fájlok egyesítése befejeződött.</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>Az érzékelőadatok olvasása sikertelen!</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>Válassza ki az érzékelési szintet.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>Csatoló típusa</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Soros</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Párhuzamos</translation>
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
        <translation>Átviteli sebesség</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Adatbitek</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritás</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stopbitek</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Forgalomvezérlés</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Portszám</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>K I L É P É S</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Nyelv kiválasztása</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Felhasználói beállítás</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>Nyomtatóeszköz</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>Nyomtatóbeállítások</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>Nyomtatási minőség</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>Kalibrálás kezelése</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>PCX-fájl letöltése</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Képátalakító</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>TTF-átalakító</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>BAS-fájl letöltése</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>Kommunikációs eszköz</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>TAGO tesztelő</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>Konfiguráció beállítása</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>Írás/Olvasás</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>Csatlakozva: %1, %2</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>Felhasználói beállítások</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>Profil mentése…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>Profil alkalmazása…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Profil alkalmazása</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>A profil mentése sikeres.</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>A profil mentése sikertelen:</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>A profil alkalmazása sikertelen:</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>A nyomtató már a profil beállításait használja.</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>Elküldi ezeket a beállításokat a nyomtatónak?</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>A profil alkalmazása sikeres.</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>A nyomtató nem fogadta el ezeket a beállításokat:</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Csatoló</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>Valós idejű óra</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>MP3-letöltés</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emuláció</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>Nyomtatás &amp;&amp; oldal        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>Hardverinfó</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>Nyomtatóinfó</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>Olvasás a nyomtatóból</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>Küldés a nyomtatónak</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Olvasás</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>Címkeparaméterek</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>Sebesség és feketedés</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Hordozó</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Címkeszélesség</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Címkemagasság</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Tájolás:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>Sebesség (hüvelyk/s):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Feketedés:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>Nyomtatási mód:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>Hordozótípus:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>Letépési korrekció</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>Nyomtatási eltolás</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>EGYSÉG:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>pont</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>hüvelyk</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Fentről lefelé</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Lentről felfelé</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Hőtranszfer</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt termál</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>Résérzékelés</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Folyamatos</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>Jelérzékelés</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>Hordozókezelés</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>Továbbítási beállítások</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>Visszahúzás</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Tükörkép</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>Letépés</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>Vágó</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>Továbbítás a következő címkéig</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>Hordozó kalibrálása</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>Címkehossz beállítása</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>Nincs továbbítás</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>Nincs visszahúzás</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Alapbeállítások</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>Nyomtatás előtt</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>Nyomtatás után</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Minden</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>címke után</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Kikapcsolás</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>Kikapcsolási idő (1~90 perc)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Energiatakarékosság</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>Energiatakarékos idő (10~255 mp)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Letiltás</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Engedélyezés</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Adjon meg egy egész számot %1 és %2 között.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Adjon meg egy számot %1 és %2 között.</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (nyugta);TAGO (címke)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>Ha KVX/POS emulációra vált, a nyomtató beállításai ezzel a programmal többé nem módosíthatók.
Biztosan vált?</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>Az emuláció váltása sikeres.</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>A nyomtató újraindítása után a beállításai a Tessaly POS Tool programmal módosíthatók.</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>Alapértelmezett kódlap  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>Alapértelmezett nemzetközi karakterkészlet (ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>Zárolás :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>Modellnév :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>Modelltípus :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Firmware-verzió :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>Fejhőmérséklet :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>Motortovábbítási előzmények :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>Állandó motorelőzmények :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>Fejhasználati előzmények :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>Állandó fejelőzmények :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>Vágási előzmények :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>Állandó vágóelőzmények :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>Emuláció :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>Motorstatisztika törlése</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>Fejstatisztika törlése</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>Vágóstatisztika törlése</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>USB-sorozatszám</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>BEÁLLÍTÁS</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>BAS-fájl letöltése (*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>BAS-fájlinformáció</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>BAS törlése</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>ZB futtatása</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Fájlnév: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Fájlméret: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 bájt</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>BAS-név :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>BAS-név</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>Letöltés ide &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>BAS-információ nyomtatása</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>BAS-információ olvasása innen &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>BAS-fájlnév :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>BAS törlése</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>Összes BAS törlése</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>Tároló :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>ZB indítása</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>ZB VÉGE</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>BEZÁRÁS</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Fájlok egyesítése</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>Fájlegyesítés</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>Mappa
kiválasztása</translation>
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
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Egyesítés</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>Kommunikációs ablak</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>Parancsadatok küldése</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Mentés fájlba</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Adatok törlése</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Másolás (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Kivágás (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Beillesztés (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>Csere (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>A nyomtatótól érkezett adatok</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Olvasás</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Adattípus</translation>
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
        <translation>Kódok nyomtatása</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Keresett szöveg:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Csere erre:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Összes cseréje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>2 bájtos kódlap</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>Kódtábla :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>Kezdőblokk :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>Záróblokk :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>Blokktartomány :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>Az összes blokk karakterkódjainak nyomtatása</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>Bitmap betűtípus</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>Vektoros betűtípus</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>Bitmap betűtípus neve: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>Vektoros betűtípus szélessége :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>Vektoros betűtípus magassága :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>Karakterek nyomtatása</translation>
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
        <translation>A1-től F7-ig</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>A1-től E8-ig</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>81-től EE-ig, FA-tól FC-ig</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>Érzékelőérték ellenőrzése</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Címkehossz</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>Érzékelés típusa</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>Érzékelési szint</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Kalibráció mentése</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>Kalibráció megszakítása</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>Középső résérték</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>Rések száma</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>A címkehossz 1 és 999 mm között lehet.</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>Finomkalibráció</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>Részletes szint</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Kézi kalibráció</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>Soros kommunikáció beállítása</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>Átviteli sebesség :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>Adathossz :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paritás :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>Stopbit :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>Protokollmód :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Bluetooth-beállítás</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>USB-adapter típusa</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>1. mód</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>2. mód</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>3. mód</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>MAC-cím :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>Eszköznév :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>Titkosítás :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Kapcsolati mód :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>Szerep :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>Párosítási mód :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN-kód :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Alapbeállítás</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>Valós idejű óra beállítása</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>Valós idejű óra beállítása a számítógép órájára</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>Valós idejű óra beállítása erre:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Alaphelyzetbe állítás</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>Fájl elérési útja :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Fájlnév :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Fájlméret :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategória :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>TTS (szövegfelolvasás)</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>Az utolsó fájl elérési útja nem érhető el.</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>Mintacímkék nyomtatása, majd a sebesség és a feketedés kiválasztása</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>Sebesség és feketedés kézi kiválasztása</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>Beállítások mentése fájlba</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>Mintacímke nyomtatása</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>Nyomtatandó címkék száma :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Sebesség :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>Feketedés :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>Címkeazonosító</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 hüvelyk/s</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>Nyomtatóeszközök</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>Objektumlista</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>Hordozó kalibrálása</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Gyári visszaállítás</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>Diagnosztikai mód indítása</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>Kilépés a diagnosztikai módból</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>Ethernet-kapcsolaton nem támogatott.</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Méretarány megtartása</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>Szélesség (képpont)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>Magasság (képpont)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Forgatás</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Raszterezés</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Kép neve</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Kiterjesztés</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>Szabad hely (KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>Tárolók olvasása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Tesztnyomtatás</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Mentés fájlba</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Kép törlése</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>Összes kép törlése</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Képinformáció</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>Kép előhívása</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Képnézegető</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>Raszterezés: </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>Hibaszórás</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>Rendezett raszterezés</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>4x4 mátrix</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>8x8 mátrix</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Hozzáférés</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>Hozzáférési
jelszó</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Automatikus kalibráció</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>Az automatikus kalibráció sikertelen</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>Az automatikus kalibráció sikeres</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>Az RFID-specifikáció nem olvasható.</translation>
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
        <translation>Adat</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>EPC-adat :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>EPC-
memória</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>RFID-beállítás: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>RFID-beállítás: beolvasva</translation>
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
        <translation>Adjon meg hexadecimális értéket. (pl.: 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>Beszúrás a címkébe</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>Érvénytelen transzponderpozíció.
Beállítási tartomány : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>Érvénytelen érték!
Ellenőrizze a kezdőblokk számát és a bájtok számát.</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Megsemmisítés</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>Megsemmisítési
jelszó</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>Zárolóparancs adattartalma</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>Zárolóparancs adattartalma</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>Zárolóparancs</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maszk</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Fém</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>Bájtok száma</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>Címkék száma</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>Bájtok száma</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>Újrapróbálkozások száma</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>Kimenet típusa</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>RFID-olvasó ablak megnyitása</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>RFID-konfiguráció</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>RFID olvasása</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>RFID írása</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>RFID-jelszó</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>RFID-biztonság</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>RFID-megsemmisítés</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>Az RFID-címke megsemmisítése (többé nem válaszol).</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>Adatok olvasása sikertelen</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>Adatok olvasása sikeres</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>Adatok visszaállítása</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>Adatok beállítása</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>RFID-beállítás: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>RFID-beállítás: beállítva</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>Kezdőblokk száma</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>TID-
memória</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>RFID-címke típusa</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>Transzponder pozíciója</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Felhasználói adatok</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>Felhasználói
memória</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>A hozzáférési érték érvénytelen!</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>A megsemmisítési érték érvénytelen!</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Írás</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>Írási teljesítmény</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>Adatok írása sikertelen</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>Az írás sikeres</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>Zárolóparancs írása sikertelen</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>Feloldóparancs írása sikertelen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>Rés alsó pozíciója</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>Rés felső pozíciója</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>Címkehossz ellenőrzése</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>Nyomtatási beállítás</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Feketedés</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>Címkebeállítás</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Hordozótípus</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margó</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>Energiatakarékos mód</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>Energiatakarékos idő (2~255 mp)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>Nyomtatóállapot ellenőrzése</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>Nyomtatóállapot</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>Nyomtatóállapot (csak soros)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>^CP parancs tesztje</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>^CU parancs tesztje</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>^ee parancs tesztje</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>CPS parancs tesztje</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>Kézfogás</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>Adathossz</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>Paritásellenőrzés</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>Paritás választása</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardveres</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Szoftveres</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Nincs paritás</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Páros</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Páratlan</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>DIP-kapcsolóval</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardververzió</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>Felhasználói nyomtatóazonosító</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>Papírszélesség</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>Papírhossz</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>Réshossz</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>Vízszintes margó</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>Függőleges margó</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>Nyomtatási feketedés</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>Nyomtatási strobe</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Nyomtatási sebesség</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>Letépés/Vágás</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>Réskeresés pozíciója</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>Szélesség  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Hossz :</translation>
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
        <translation>Fent</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Rés</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>Fekete jel</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>Állapot rendben</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>Kifogyott a papír</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Fedél nyitva</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>Vágó elakadt</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>Nyomtatófej túlmelegedett</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>Réskeresési hiba</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>Festékszalag vége</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>Címke összeállítása</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>Címke nyomtatása</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>Kiadott címke szüneteltetve</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>Papírelakadás</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>Fej túlmelegedett</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nincs meghatározva</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Nincs hiba</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Szintaktikai hiba</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>Határ túllépve</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>Vonalkódhiba</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>Kevés memória</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>Memóriahiba</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>RS-232 hiba</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Üres</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Ismétlődő név</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>A név nem található</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>Nincs adatbevitel módban</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>Nyomtatófej felemelve</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>Szünet mód</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>A nyomtató foglalt</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Meghatározatlan</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>Vágó elakadt</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>Automatikus érzékelés</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>Érvénytelen megszakítás</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>Túlzott továbbítás</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>Letépés/Vágás: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>Minden felhasználói beállítás: alaphelyzetbe állítva</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>Minden felhasználói beállítás: alaphelyzetbe állítás sikertelen</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>Soros beállítások: beolvasva</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>Soros beállítások: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>Zárja be a programot, és csatlakoztassa újra a nyomtatót</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>Hardververzió: legfeljebb 4 karakter.</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>USB sorozatszám: legfeljebb 16 karakter.</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>Nyomtatóazonosító: legfeljebb 7 karakter.</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>Papírszélesség: beállítva</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>Papírszélesség: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>Papírszélesség: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>Papírhossz: beállítva</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>Papírhossz: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>Papírhossz: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>Réshossz: beállítva</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>Réshossz: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>Réshossz: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>Vízszintes margó: beállítva</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>Vízszintes margó: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>Vízszintes margó: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>Függőleges margó: beállítva</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>Függőleges margó: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>Függőleges margó: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>Nyomtatási feketedés: beállítva</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>Nyomtatási feketedés: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>Nyomtatási feketedés: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>Nyomtatási strobe: beállítva</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>Nyomtatási strobe: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>Nyomtatási strobe: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>Nyomtatási sebesség: beállítva</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>Nyomtatási sebesség: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>Nyomtatási sebesség: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>Nyomtatási eltolás: beállítva</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>Nyomtatási eltolás: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>Nyomtatási eltolás: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>Réskeresés pozíciója: beállítva</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>Réskeresés pozíciója: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>Réskeresés pozíciója: olvasás sikertelen</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>Letépés/Vágás: beállítva</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>Letépés/Vágás: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>Hardververzió: beállítva</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>Hardververzió: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>Hardververzió: alaphelyzetbe állítva</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>Hardververzió: alaphelyzetbe állítás sikertelen</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>USB sorozatszám: beállítva</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>USB sorozatszám: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>USB sorozatszám: alaphelyzetbe állítva</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>USB sorozatszám: alaphelyzetbe állítás sikertelen</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>Nyomtatóazonosító: beállítva</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>Nyomtatóazonosító: beállítás sikertelen</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>Nyomtatóazonosító: alaphelyzetbe állítva</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>Nyomtatóazonosító: alaphelyzetbe állítás sikertelen</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>Hardververzió: üres</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>USB sorozatszám: üres</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>Nyomtatóazonosító: üres</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>TTS (szövegfelolvasás)</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Felolvasandó szöveg</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Mentés fájlba</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>Betűtípus fajtája</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>Válassza ki, milyen betűtípus készüljön a TrueType betűtípusból:</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>TTF-átalakító (bitmap betűtípus)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>Betűtípus kiválasztása</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>Kódlap</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>Alávágás:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>Szóköz 
szélessége:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>oldal</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>Egyéni méret</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>Mentési név:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>Mentett betűtípusok listájának nyomtatása</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>Tesztszöveg szerkesztése</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Betűtípus neve:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>Tesztszöveg
nyomtatása</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>Összes karakter
nyomtatása</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>Ezen a felbontáson a legnagyobb betűméret %1 Pt.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>point</source>
        <translation>pont</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>Vízszintes igazítás</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>képpont</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>Szélességhez igazítás</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>QMR(TAGO) parancstesztelő</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>QMR(TAGO) parancs</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>Nyomtatási modul</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>2 bájtos kód</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>RFID írása és olvasása</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Ürítés</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>Többszörös küldés</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>Sebesség &amp;&amp; feketedés &amp;&amp; irány</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>Margó &amp;&amp; szélesség &amp;&amp; hossz</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>Vonal &amp;&amp; keret</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>1D vonalkód</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>2D vonalkód</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>Bitmap szöveg</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>Vektoros szöveg</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Példányszám</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Karakterkészlet</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Biztonság</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Átváltás</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>1D vonalkód parancs</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>2D vonalkód parancs</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>Vonal- és keretrajzoló parancs</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>Bitmap szöveg parancs</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>Vektoros szöveg parancs</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>Nyomtatási példányszám</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>Karakterkészlet parancs</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>Mértékegység-átváltás</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>Betűtípus keresése</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>X poz.</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Y poz.</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>X poz.</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Y poz.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Vonalkód</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>Keskeny vonal sz.</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>Széles vonal sz.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>Olvasható szöveg</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>Csendes zóna</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>2D vonalkód típusa :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Kezdő X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Kezdő Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Záró X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Záró Y</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mód</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>Max. sor</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>Max. oszlop</translation>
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
        <translation>Tömörítés</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Kezdőpont</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>Modulszélesség</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Vonalmagasság</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>Vonalméret</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcionális</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>Vízsz. szorzó</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>Függ. szorzó</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>Térköz_J</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverz</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>Betűköz</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Igazítás</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>Szövegirány</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>Nemzetközi karakterkészlet</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>80H alatt</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>80H felett</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Nemzetközi</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>Összes kódtábla tesztje</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>hüvelyk → mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>hüvelyk → pont</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>pont → hüvelyk</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>pont → mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm → hüvelyk</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm → pont</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>Felbontás: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>Betűtípus-kereső</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Magasság :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>Leginkább hasonló</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>Hasonló &amp;&amp; kerek</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>Nyomtatás összehasonlításhoz</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>X szorzó</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Y szorzó</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>TTF-átalakító (vektoros betűtípus)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Betűtípus neve</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>Tárolt betűtípusok</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Illesztés</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tényleges méret</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>100%-nál egy nyomtatópont egy képernyő-képpont</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 pont, %3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 példány</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Nincs mit nyomtatni</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>%1 parancs nem értelmezhető</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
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
        <translation>USA</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Franciaország</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Németország</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>Egyesült Királyság</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>Dánia I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svédország</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Olaszország</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanyolország</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvégia</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>Dánia II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>Spanyolország II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>Latin-Amerika</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>Szlovénia/Horvátország</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kína</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>Egy mező vezérlőkaraktert tartalmaz (%1), amely lezárná a parancssort. Kérjük, távolítsa el.</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>Visszaállítja a nyomtató összes beállítását a gyári értékekre?
Ez nem vonható vissza.</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>A nyomtató átvette a gyári beállításokat.</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>A nyomtató saját sötétsége (%1) és sebessége (%2) visszaállítva.</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>Az energiatakarékos idő 0 és 255 másodperc között lehet.</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>A többi érték nem lett beolvasva: a nyomtató nem válaszol.</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>Az IP-cím érvénytelen: mind a négy száma 0 és 255 között lehet.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>Leállítva %1 / %2 bájt után.</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>A letapogatás leállt: semmi sem lett beolvasva.</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>Csúcsok</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>Javasolt szint</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>Nem érhető el, amíg a nyomtató nyugtaemulációban fut: kapcsolja címkeemulációra (Felhasználói beállítás, Emuláció) az eszköz használatához.</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>Nincs elérhető hangkimenet a beszéd lejátszásához. A „Mentés fájlba” így is elkészíti a klipet.</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>A beszédmotor (espeak-ng) nem indítható el.</translation>
    </message>
</context>
</TS>
