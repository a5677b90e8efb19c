<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>Inizializzazione dei socket di Windows non riuscita.</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>Errore di porta! Controllare la porta della stampante e riconnettersi.</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>Lettura dei dati di stato non riuscita!</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>Questo comando vale solo per l'interfaccia seriale!</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>Il download del file PCX è completato.</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>Selezionare i file PCX!</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>Lettura delle informazioni della stampante riuscita.</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>Lettura delle informazioni della stampante non riuscita.</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>Nessun file di salvataggio selezionato</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>Nessun file da caricare selezionato</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>Impossibile aprire la porta! Controllare la stampante e il cavo.</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>Porta aperta correttamente.</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>Impostazione della comunicazione riuscita</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>Spegnere e riaccendere la stampante</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>Impostazione della comunicazione seriale non riuscita</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>Il valore del blocco iniziale è errato!</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>Il valore del blocco finale è errato!</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>Comando ^cp</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>Comando ^cu</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>Comando ^ee</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>Comando CPS</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>Il download del file è completato.</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>Selezionare un file!</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>Testo;Numerico;Binario</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>In alto a sinistra;Centro</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>Nessuno;Grassetto</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>Nessuno;Inverso</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>Nessuno;Corsivo</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>Destra;Centro;Sinistra</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>Da sinistra a destra;Da destra a sinistra</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>Nessuna;Pari;Dispari</translation>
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
        <translation>Il numero di serie USB deve essere di 13 cifre</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>Numero di serie USB impostato correttamente</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>Il numero di serie USB deve essere di 16 cifre</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>Ricevuti dati anomali.
Ricollegare la stampante.</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>Nessuna porta disponibile</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>Salvataggio come file PRN completato.</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>Selezionare un file PCX o PRN!</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>Selezionare il font corretto!</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>Selezionare il font da rimuovere!</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>Selezionare il font per la stampa di prova!</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>Selezionare il file!</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>Selezionare l'immagine da rimuovere!</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>Cinese - semplificato;Cinese - tradizionale;Inglese;Francese;Tedesco;Ungherese;Italiano;Giapponese;Coreano;Polacco;Russo;Spagnolo;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>Cronologia stampa etichette</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>Cronologia permanente etichette</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>Azzera stat. etichette</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>metro</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>volte</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>Codice PIN</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>Nessuno</translation>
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
        <translation>USA;Francia;Germania;Regno Unito;Danimarca I;Svezia;Italia;Spagna I;Giappone;Norvegia;Danimarca II;Spagna II;America Latina;Corea;Slovenia/Croazia;Cina</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>Nome memoria</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>Dimensione file (KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>Coperchio aperto;Carta esaurita;Testina surriscaldata;Errore taglierina;Segnale acustico;Allarme</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>Il file è troppo grande.
Selezionare un file inferiore a 2 MB.</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>Nome non valido.
Inserire da 1 a 8 caratteri alfanumerici.</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>L'immagine era troppo grande ed è stata ridotta alla dimensione massima.
Le proporzioni potrebbero variare.</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>Nessuno;Diffusione dell'errore;Retinatura ordinata;Matrice 4x4;Matrice 8x8</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>Il file è troppo grande per essere salvato.</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>Dimensione del file : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>Dimensione scaricabile : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>Il nome file seguente esiste già nella memoria.</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>Nome file : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP Confronto numerico;SSP Inserimento passkey</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>Classico;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>Maschile;Femminile</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>Inserire il testo.</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>Conversione TTS non riuscita!</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>Conversione TTS riuscita.
Chiudere questa finestra e caricare il file TTS per il download?</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>Sono stati rilevati dati anomali.</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>Riavviare la stampante, attendere qualche istante e rileggere la memoria.</translation>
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
        <translation>La funzione Elimina tutti i file BAS cancella tutti i file BAS dalla memoria selezionata.
Continuare?</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>L'operazione è stata annullata.</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>Nome file BAS</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>I nomi dei file BAS possono avere al massimo 20 caratteri, esclusa l'estensione ".BAS" (4 caratteri).</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>Lunghezza del nome file BAS attuale (escluso ".BAS") :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>Il nome del file BAS deve contenere almeno 1 carattere esclusi gli spazi.</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>Questo nome non è valido.</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>Verrà stampata la tabella dei caratteri del font seguente.
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>Nome font : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
Intervallo codici :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>Il percorso del file seguente è già presente nell'elenco n.</translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>L'elenco dei file di destinazione è vuoto.</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>Impossibile aprire il file seguente, l'operazione è stata interrotta.</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>L'unione dei file è completata.</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>Lettura dei dati del sensore non riuscita!</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>Selezionare il livello di rilevamento.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>Tipo di interfaccia</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallela</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Controllo di flusso</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numero di porta</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>E S C I</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Impostazioni utente</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>Strumenti stampante</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>Configura la stampante</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>Configura la qualità di stampa</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>Gestione calibrazione</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>Download file PCX</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Convertitore di immagini</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>Convertitore TTF</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>Download file BAS</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>Strumento di comunicazione</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>Strumento di test TAGO</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>Imposta configurazione</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>Scrivi/Leggi</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>Connesso: %1 su %2</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>Gestione impostazioni utente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>Salva profilo…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>Applica profilo…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Applica profilo</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>Il profilo è stato salvato.</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>Il profilo non è stato salvato:</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>Il profilo non è stato applicato:</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>La stampante ha già le impostazioni del profilo.</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>Inviare queste impostazioni alla stampante?</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>Il profilo è stato applicato.</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>La stampante non ha accettato queste impostazioni:</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>Download MP3</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulazione</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>Stampa &amp;&amp; pagina        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>Info hardware</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>Info stampante</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>Leggi dalla stampante</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>Invia alla stampante</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>Parametri etichetta</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>Velocità e densità</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Larghezza etichetta</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Altezza etichetta</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientamento:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>Velocità (pollici/s):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Densità:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>Modalità di stampa:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>Tipo di supporto:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>Regolazione strappo</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>Offset di stampa</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>UNITÀ:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Dall'alto in basso</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Dal basso in alto</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferimento termico</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Termico diretto</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>Rilevamento spazio</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>Rilevamento tacca</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>Gestione supporto</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>Opzioni di avanzamento</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>Arretramento</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Immagine speculare</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>Strappo</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>Taglierina</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>Spellicolatura</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>Avanza alla prossima etichetta</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>Calibra supporto</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>Imposta lunghezza etichetta</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>Nessun avanzamento</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>Nessun arretramento</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>Prima della stampa</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>Dopo la stampa</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>etichetta/e</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>Tempo di spegnimento (1~90 min)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Risparmio energetico</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>Tempo risparmio energetico (10~255 s)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Inserire un numero tra %1 e %2.</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (Scontrino);TAGO (Etichetta)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>Passando all'emulazione KVX/POS non sarà più possibile modificare le impostazioni della stampante con questo programma.
Cambiare l'emulazione?</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>Emulazione cambiata correttamente.</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>Dopo il riavvio della stampante è possibile modificarne le impostazioni con Tessaly POS Tool.</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>Code page predefinita  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>Set di caratteri internazionale predefinito (ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>Blocco :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>Nome modello :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>Tipo modello :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Versione firmware :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>Temperatura testina :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>Cronologia avanzamento motore :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>Cronologia permanente motore :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>Cronologia attivazione testina :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>Cronologia permanente testina :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>Cronologia taglierina :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>Cronologia permanente taglierina :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>Emulazione :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>Azzera stat. motore</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>Azzera stat. testina</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>Azzera stat. taglierina</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>Numero di serie USB</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>IMPOSTA</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>Download file BAS (*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>Informazioni file BAS</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>Eliminazione BAS</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>Esecuzione ZB</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nome file: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Dimensione file: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 byte</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>Nome BAS :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>Nome BAS</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>Scarica in &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>Stampa informazioni BAS</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>Leggi informazioni BAS da &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>Nome file BAS :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>Elimina BAS</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>Elimina tutti i BAS</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>Memoria :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>Avvia ZB</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>Termina ZB</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Unisci file</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>Unione file</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>Seleziona
cartella</translation>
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
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>Finestra di comunicazione</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>Invia dati di comando</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Cancella dati</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copia (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Taglia (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Incolla (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>Sostituisci (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>Dati ricevuti dalla stampante</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo di dati</translation>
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
        <translation>Stampa codici</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Sostituisci con:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>Code page a 2 byte</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>Tabella codici :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>Blocco iniziale :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>Blocco finale :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>Area blocchi :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>Stampa i codici di tutti i blocchi</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>Font bitmap</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>Font vettoriale</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>Nome font bitmap: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>Larghezza font vettoriale :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>Altezza font vettoriale :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>Stampa caratteri</translation>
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
        <translation>Da A1 a F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>Da A1 a E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>Da 81 a EE, da FA a FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>Verifica valore sensore</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Lunghezza etichetta</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>Tipo di rilevamento</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>Livello di rilevamento</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Salva calibrazione</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>Annulla calibrazione</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>Valore medio dello spazio</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>Numero di spazi</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>La lunghezza dell'etichetta deve essere da 1 a 999 mm.</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>Calibrazione fine</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>Livello dettagliato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Calibrazione manuale</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>Impostazione comunicazione seriale</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>Velocità :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>Lunghezza dati :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parità :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>Bit di stop :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>Modalità protocollo :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Impostazione comunicazione Bluetooth</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>Tipo di dongle USB</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modalità 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modalità 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modalità 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>Indirizzo MAC :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>Nome dispositivo :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>Crittografia :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Modalità di connessione :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>Ruolo :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>Modalità di associazione :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>Codice PIN :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Impostazione predefinita</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>Imposta orologio</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>Imposta l'orologio sull'ora del computer</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>Imposta l'orologio su:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>Percorso file :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nome file :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Dimensione file :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>Sintesi vocale</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>Sintesi vocale (TTS)</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>Impossibile leggere il percorso dell'ultimo file.</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>Stampa etichette di esempio e scegli velocità e densità</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>Scegli velocità e densità manualmente</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>Salva impostazioni su file</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>Stampa etichette di esempio</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>Numero di etichette da stampare :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Velocità :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>Densità :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>Identificativo etichetta</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 pollici/s</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>Strumenti stampante</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>Elenco oggetti</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>Calibra supporto</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>Entra in modalità diagnostica</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>Esci dalla modalità diagnostica</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>Non supportato con la connessione Ethernet.</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>Larghezza (pixel)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>Altezza (pixel)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Retinatura</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nome immagine</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>Spazio libero (KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>Leggi memorie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Stampa di prova</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Salva come file</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Elimina immagine</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>Elimina tutte</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informazioni immagini</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>Richiama immagine</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Visualizzatore immagini</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>Retinatura: </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>Diffusione errore</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>Retinatura ordinata</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>Matrice 4x4</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>Matrice 8x8</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>Password
accesso</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Calibrazione automatica</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>Calibrazione automatica non riuscita</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>Calibrazione automatica riuscita</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>Impossibile leggere le specifiche RFID.</translation>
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
        <translation>Dati</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>Dati EPC :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>Memoria
EPC</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>Lettura impostazioni RFID non riuscita</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>Lettura impostazioni RFID riuscita</translation>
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
        <translation>Inserire un valore esadecimale. (es.: 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>Inserisci nell'etichetta</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>Posizione del transponder non valida.
Intervallo consentito : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>Valore non valido!
Controllare il numero del blocco iniziale e il numero di byte.</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>Password
kill</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>Dati del comando di blocco</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>Dati del comando di blocco</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>Comando di blocco</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metallo</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>Numero di byte</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>Numero di etichette</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>Numero di byte</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>Numero di tentativi</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>Tipo di uscita</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>Apri finestra lettura RFID</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>Configurazione RFID</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>Lettura RFID</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>Scrittura RFID</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>Password RFID</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>Sicurezza RFID</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>Disattivazione RFID</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>Disattiva il tag (non risponderà più).</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>Lettura dati non riuscita</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>Lettura dati riuscita</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>Reimposta dati</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>Imposta dati</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>Impostazione RFID non riuscita</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>Impostazione RFID riuscita</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>Numero blocco iniziale</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>Memoria
TID</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>Tipo di tag</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>Posizione transponder</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Dati utente</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>Memoria
utente</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>Valore di accesso non valido!</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>Valore di kill non valido!</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>Potenza di scrittura</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>Scrittura dati non riuscita</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>Scrittura riuscita</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>Scrittura del comando di blocco non riuscita</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>Scrittura del comando di sblocco non riuscita</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>Posizione inferiore dello spazio</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>Posizione superiore dello spazio</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>Controlla lunghezza etichetta</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>Impostazione di stampa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>Impostazione etichetta</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo di supporto</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>Modalità risparmio energetico</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>Tempo risparmio energetico (2~255 s)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>Controlla stato stampante</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>Stato stampante</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>Stato stampante (solo seriale)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>Prova comando ^CP</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>Prova comando ^CU</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>Prova comando ^ee</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>Prova comando CPS</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>Handshake</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>Lunghezza dati</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>Controllo parità</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>Selezione parità</translation>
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
        <translation>Nessuna parità</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>Da DIP switch</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>ID stampante definito dall'utente</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>Larghezza carta</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>Lunghezza carta</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>Lunghezza spazio</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>Margine orizzontale</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>Margine verticale</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>Densità di stampa</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>Strobe di stampa</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocità di stampa</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>Strappo/Taglio</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>Posizione rilevamento spazio</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>Larghezza  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Lunghezza :</translation>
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
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>Tacca nera</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>Stato OK</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>Carta esaurita</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Coperchio aperto</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>Taglierina inceppata</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>Surriscaldamento testina</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>Errore rilevamento spazio</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>Fine nastro</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>Etichetta in preparazione</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>Etichetta in stampa</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>Etichetta emessa in pausa</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>Inceppamento carta</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>Surriscaldamento testina</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Nessun errore</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Errore di sintassi</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>Bordo superato</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>Errore codice a barre</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>Errore di memoria</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>Errore RS-232</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Nome duplicato</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>Nome non trovato</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>Non in immissione dati</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>Testina sollevata</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>Modalità pausa</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>Stampante occupata</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinito</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>Taglierina inceppata</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>Interrupt non valido</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>Avanzamento eccessivo</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>Strappo/Taglio: lettura non riuscita</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>Tutte le impostazioni utente: inizializzazione riuscita</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>Tutte le impostazioni utente: inizializzazione non riuscita</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>Impostazioni seriali: lettura riuscita</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>Impostazioni seriali: lettura non riuscita</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>Chiudere l'applicazione e ricollegare la stampante</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>Versione hardware: al massimo 4 caratteri.</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>Numero di serie USB: al massimo 16 caratteri.</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>ID stampante: al massimo 7 caratteri.</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>Larghezza carta: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>Larghezza carta: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>Larghezza carta: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>Lunghezza carta: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>Lunghezza carta: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>Lunghezza carta: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>Lunghezza spazio: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>Lunghezza spazio: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>Lunghezza spazio: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>Margine orizzontale: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>Margine orizzontale: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>Margine orizzontale: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>Margine verticale: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>Margine verticale: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>Margine verticale: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>Densità di stampa: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>Densità di stampa: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>Densità di stampa: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>Strobe di stampa: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>Strobe di stampa: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>Strobe di stampa: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>Velocità di stampa: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>Velocità di stampa: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>Velocità di stampa: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>Offset di stampa: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>Offset di stampa: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>Offset di stampa: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>Posizione rilevamento spazio: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>Posizione rilevamento spazio: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>Posizione rilevamento spazio: lettura non riuscita</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>Strappo/Taglio: impostazione riuscita</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>Strappo/Taglio: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>Versione hardware: impostazione riuscita</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>Versione hardware: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>Versione hardware: inizializzazione riuscita</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>Versione hardware: inizializzazione non riuscita</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>Numero di serie USB: impostazione riuscita</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>Numero di serie USB: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>Numero di serie USB: inizializzazione riuscita</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>Numero di serie USB: inizializzazione non riuscita</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>ID stampante: impostazione riuscita</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>ID stampante: impostazione non riuscita</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>ID stampante: inizializzazione riuscita</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>ID stampante: inizializzazione non riuscita</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>Versione hardware: vuoto</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>Numero di serie USB: vuoto</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>ID stampante: vuoto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>Sintesi vocale (TTS)</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Testo da pronunciare</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>Selezione tipo di font</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>Scegliere il tipo di font da creare da un font TrueType:</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>Convertitore da TTF a font bitmap</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>Scegli font</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>Spaziatura:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>Larghezza
spazio:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>Dimensione personalizzata</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>Nome di salvataggio:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>Stampa elenco font salvati</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>Modifica testo di prova</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Nome font:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>Stampa
testo di prova</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>Stampa tutti
i caratteri</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>La dimensione massima del font a questa risoluzione è %1 Pt.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>point</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>Regolazione orizzontale</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>Tester comandi QMR(TAGO)</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>Comando QMR(TAGO)</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>Moduli di stampa</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>Codice a 2 byte</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>Scrittura e lettura RFID</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>Invio multiplo</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>Velocità &amp;&amp; densità &amp;&amp; direzione</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>Margine &amp;&amp; larghezza &amp;&amp; lunghezza</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>Linea &amp;&amp; riquadro</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>Codice a barre 1D</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>Codice a barre 2D</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>Testo bitmap</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>Testo vettoriale</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Set di caratteri</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>Comando codice a barre 1D</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>Comando codice a barre 2D</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>Comando linee e riquadri</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>Comando testo bitmap</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>Comando testo vettoriale</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>Copie di stampa</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>Comando set di caratteri</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>Converti unità</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>Trova font</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>Pos. X</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Pos. Y</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>Pos. X</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Pos. Y</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>Barra stretta</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>Barra larga</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>HRI</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>Zona di rispetto</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>Tipo codice a barre 2D :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>X iniziale</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Y iniziale</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>X finale</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Y finale</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>Righe max</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>Colonne max</translation>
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
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>Largh. modulo</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Altezza barre</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>Dimensione barre</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opzionale</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>Molt. H</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>Molt. V</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>Spazio_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>Spaziatura caratteri</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>Direzione testo</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>Set di caratteri internazionale</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>Sotto 80H</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>Sopra 80H</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Internazionale</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>Test di tutte le tabelle codici</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>pollici in mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>pollici in punti</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>punti in pollici</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>punti in mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm in pollici</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm in punti</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>Risoluzione: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>Ricerca font</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Altezza :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>Più simile</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>Simile &amp;&amp; arrotondato</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>Stampa per confronto</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>Molt. X</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Molt. Y</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>Convertitore da TTF a font vettoriale</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Nome font</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>Font in memoria</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>Al 100% un punto della stampante è un pixel dello schermo</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 punti a %3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>Copie: %1</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Niente da stampare</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>Comandi non riconosciuti: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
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
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>Danimarca I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>Danimarca II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>Spagna II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>America Latina</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Corea</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>Slovenia/Croazia</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>Un campo contiene un carattere di controllo (%1) che terminerebbe la riga di comando. Rimuoverlo.</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>Riportare tutte le impostazioni della stampante ai valori di fabbrica?
L'operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>La stampante ha adottato le impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>La densità (%1) e la velocità (%2) proprie della stampante sono state ripristinate.</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>Il tempo di risparmio energetico va da 0 a 255 secondi.</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>I valori restanti non sono stati letti: la stampante ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>L'indirizzo IP non è valido: ciascuno dei suoi quattro numeri va da 0 a 255.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>Fermato dopo %1 di %2 byte.</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>La scansione è stata fermata: non è stato letto nulla.</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>Picchi</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>Livello proposto</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>Non disponibile mentre la stampante usa l'emulazione scontrini: passarla all'emulazione etichette (Impostazioni utente, Emulazione) per usare questo strumento.</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>Nessuna uscita audio disponibile per riprodurre la voce. «Salva su file» crea comunque la clip.</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>Impossibile avviare il motore vocale (espeak-ng).</translation>
    </message>
</context>
</TS>
