<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>Nie udało się zainicjować gniazd Windows.</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>Błąd portu! Sprawdź port drukarki i połącz ponownie.</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>Odczyt danych stanu nie powiódł się!</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>To polecenie dotyczy tylko interfejsu szeregowego!</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>Pobieranie pliku PCX zakończone.</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>Wybierz pliki PCX!</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>Odczyt informacji o drukarce zakończony powodzeniem.</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>Odczyt informacji o drukarce nie powiódł się.</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>Nie wybrano pliku do zapisu</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>Nie wybrano pliku do wczytania</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>Nie można otworzyć portu! Sprawdź drukarkę i kabel.</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>Port otwarty pomyślnie.</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>Ustawienia komunikacji zapisane pomyślnie</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>Wyłącz drukarkę i włącz ją ponownie</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>Nie udało się ustawić komunikacji szeregowej</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>Nieprawidłowa wartość bloku początkowego!</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>Nieprawidłowa wartość bloku końcowego!</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>Polecenie ^cp</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>Polecenie ^cu</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>Polecenie ^ee</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>Polecenie CPS</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>Pobieranie pliku zakończone.</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>Wybierz plik!</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>Tekst;Liczbowy;Binarny</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>Lewy górny róg;Środek</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>Brak;Pogrubienie</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>Brak;Odwrócenie</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>Brak;Kursywa</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>Do prawej;Do środka;Do lewej</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>Od lewej do prawej;Od prawej do lewej</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>Brak;Parzysta;Nieparzysta</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>Programowa;Sprzętowa</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>Numer seryjny USB musi mieć 13 cyfr</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>Numer seryjny USB ustawiony pomyślnie</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>Numer seryjny USB musi mieć 16 cyfr</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>Odebrano nieprawidłowe dane.
Połącz ponownie drukarkę.</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>Brak dostępnych portów</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>Zapis jako plik PRN zakończony.</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>Wybierz plik PCX lub PRN!</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>Wybierz właściwą czcionkę!</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>Wybierz czcionkę do usunięcia!</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>Wybierz czcionkę do wydruku testowego!</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>Wybierz plik!</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>Wybierz obraz do usunięcia!</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>Chiński - uproszczony;Chiński - tradycyjny;Angielski;Francuski;Niemiecki;Węgierski;Włoski;Japoński;Koreański;Polski;Rosyjski;Hiszpański;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>Historia druku etykiet</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>Stała historia etykiet</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>Zeruj statystykę etykiet</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>metr</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>razy</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>Kod PIN</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>Sprzętowa</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>Programowa</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>USA;Francja;Niemcy;Wielka Brytania;Dania I;Szwecja;Włochy;Hiszpania I;Japonia;Norwegia;Dania II;Hiszpania II;Ameryka Łacińska;Korea;Słowenia/Chorwacja;Chiny</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>Nazwa pamięci</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>Rozmiar pliku (KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>Otwarta pokrywa;Brak papieru;Przegrzanie głowicy;Błąd obcinarki;Sygnał dźwiękowy;Alarm</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>Plik jest za duży.
Wybierz plik mniejszy niż 2 MB.</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>Nieprawidłowa nazwa.
Wpisz od 1 do 8 znaków alfanumerycznych.</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>Obraz był za duży i został zmniejszony do rozmiaru maksymalnego.
Proporcje mogą się różnić.</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>Brak;Dyfuzja błędu;Rastrowanie uporządkowane;Macierz 4x4;Macierz 8x8</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>Plik jest za duży, aby go zapisać.</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>Rozmiar pliku : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>Rozmiar możliwy do pobrania : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>Poniższa nazwa pliku już istnieje w pamięci.</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>Nazwa pliku : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>Czy zastąpić?</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP Porównanie numeryczne;SSP Wprowadzenie klucza</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>Klasyczny;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>Męski;Żeński</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>Domyślny systemu</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>Wpisz tekst.</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>Konwersja TTS nie powiodła się!</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>Konwersja TTS zakończona powodzeniem.
Czy zamknąć to okno i wczytać plik TTS do pobrania?</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>Wykryto nieprawidłowe dane.</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>Uruchom ponownie drukarkę, odczekaj chwilę i ponownie odczytaj pamięć.</translation>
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
        <translation>Funkcja Usuń wszystkie pliki BAS usuwa wszystkie pliki BAS z wybranej pamięci.
Czy kontynuować?</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>Zadanie zostało anulowane.</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>Nazwa pliku BAS</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>Nazwy plików BAS mogą mieć do 20 znaków, bez rozszerzenia ".BAS" (4 znaki).</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>Długość bieżącej nazwy pliku BAS (bez ".BAS") :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>Nazwa pliku BAS musi zawierać co najmniej 1 znak poza spacjami.</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>To jest nieprawidłowa nazwa.</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>Zostanie wydrukowana tablica znaków poniższej czcionki.
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>Nazwa czcionki : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
Zakres kodów :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>Poniższa ścieżka pliku już istnieje na liście, nr </translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>Lista plików docelowych jest pusta.</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>Nie udało się otworzyć poniższego pliku, operację przerwano.</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>Scalanie plików zakończone.</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>Błąd odczytu danych czujnika!</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>Wybierz poziom czujnika.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>Typ interfejsu</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Szeregowy</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Równoległy</translation>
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
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bity danych</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parzystość</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bity stopu</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Sterowanie przepływem</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numer portu</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>W Y J Ś C I E</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Ustawienia użytkownika</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>Narzędzia drukarki</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>Konfiguruj drukarkę</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>Konfiguruj jakość druku</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>Menedżer kalibracji</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>Pobieranie plików PCX</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Konwerter obrazów</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>Konwerter TTF</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>Pobieranie plików BAS</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>Narzędzie komunikacji</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>Narzędzie testowe TAGO</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>Ustaw konfigurację</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>Zapis/Odczyt</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>Połączono: %1 na %2</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>Menedżer ustawień użytkownika</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>Zapisz profil…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>Zastosuj profil…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Zastosuj profil</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>Profil został zapisany.</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>Nie zapisano profilu:</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>Nie zastosowano profilu:</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>Drukarka ma już ustawienia z profilu.</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>Czy zapisać te ustawienia w drukarce?</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>Profil został zastosowany.</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>Drukarka nie przyjęła tych ustawień:</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>Pobieranie MP3</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulacja</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>Druk &amp;&amp; strona        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>Info o sprzęcie</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>Info o drukarce</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>Odczytaj z drukarki</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>Wyślij do drukarki</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>Parametry etykiety</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>Prędkość i gęstość</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Nośnik</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Szerokość etykiety</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Wysokość etykiety</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientacja:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>Prędkość (cale/s):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Gęstość:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>Tryb druku:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>Typ nośnika:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>Korekta odrywania</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>Przesunięcie druku</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>JEDNOSTKA:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>punkty</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cale</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Z góry na dół</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Z dołu do góry</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Termotransfer</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Termiczny bezpośredni</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>Wykrywanie przerwy</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>Wykrywanie znacznika</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>Obsługa nośnika</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>Opcje posuwu</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>Cofanie</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>Odrywanie</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>Nóż</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>Odklejanie</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>Posuw do następnej etykiety</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>Kalibracja nośnika</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>Ustawienie długości etykiety</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>Bez posuwu</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>Bez cofania</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>Przed drukiem</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>Po druku</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>etykiet(y)</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Wyłączanie</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>Czas do wyłączenia (1~90 min)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Oszczędzanie energii</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>Czas oszczędzania energii (10~255 s)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Wpisz liczbę od %1 do %2.</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (paragon);TAGO (etykieta)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>Po zmianie emulacji na KVX/POS nie będzie już można zmieniać ustawień drukarki w tym programie.
Czy zmienić emulację?</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>Emulacja została zmieniona.</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>Po ponownym uruchomieniu drukarki jej ustawienia można zmieniać w programie Tessaly POS Tool.</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>Domyślna strona kodowa  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>Domyślny międzynarodowy zestaw znaków (ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>Blokada :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>Nazwa modelu :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>Typ modelu :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Wersja firmware :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>Temperatura głowicy :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>Historia posuwu silnika :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>Stała historia silnika :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>Historia zasilania głowicy :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>Stała historia głowicy :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>Historia noża :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>Stała historia noża :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>Emulacja :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>Zeruj statystykę silnika</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>Zeruj statystykę głowicy</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>Zeruj statystykę noża</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>Numer seryjny USB</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>USTAW</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>Pobieranie pliku BAS (*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>Informacje o pliku BAS</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>Usuwanie BAS</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>Wykonanie ZB</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nazwa pliku: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Rozmiar pliku: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 B</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>Nazwa BAS :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>Nazwa BAS</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>Pobierz do &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>Drukuj informacje BAS</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>Odczytaj informacje BAS z &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>Nazwa pliku BAS :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>Usuń BAS</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>Usuń wszystkie BAS</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>Pamięć :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>Uruchom ZB</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>Zakończ ZB</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Scal pliki</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>Scalanie plików</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>Wybierz
folder</translation>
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
        <translation>Zainicjuj</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>Okno komunikacji</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>Wyślij dane poleceń</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Kopiuj (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Wytnij (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Wklej (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>Zamień (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>Dane odebrane z drukarki</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Typ danych</translation>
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
        <translation>Drukuj kody</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Zamień na:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zamień wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>Strona kodowa 2-bajtowa</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>Tablica kodów :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>Blok początkowy :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>Blok końcowy :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>Zakres bloków :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>Drukuj kody znaków wszystkich bloków</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>Czcionka bitmapowa</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>Czcionka wektorowa</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>Nazwa czcionki bitmapowej: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>Szerokość czcionki wektorowej :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>Wysokość czcionki wektorowej :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>Drukuj znaki</translation>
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
        <translation>Od A1 do F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>Od A1 do E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>Od 81 do EE, od FA do FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>Sprawdź wartość czujnika</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Długość etykiety</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>Typ czujnika</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>Poziom czujnika</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Zapisz kalibrację</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>Anuluj kalibrację</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>Środkowa wartość przerwy</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>Liczba przerw</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>Długość etykiety musi wynosić od 1 do 999 mm.</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>Kalibracja dokładna</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>Poziom szczegółowy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Kalibracja ręczna</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>Ustawienia portu szeregowego</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>Prędkość :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>Długość danych :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parzystość :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>Bit stopu :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>Tryb protokołu :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Ustawienia Bluetooth</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>Typ adaptera USB</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Tryb 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Tryb 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Tryb 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>Adres MAC :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>Nazwa urządzenia :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>Szyfrowanie :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Tryb połączenia :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>Rola :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>Tryb parowania :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>Kod PIN :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Ustawienie domyślne</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>Ustaw zegar</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>Ustaw zegar według zegara komputera</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>Ustaw zegar na:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Zainicjuj</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>Ścieżka pliku :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nazwa pliku :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Rozmiar pliku :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Kategoria :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>Synteza mowy</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>Synteza mowy (TTS)</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>Nie można odczytać ścieżki ostatniego pliku.</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>Wydrukuj etykiety próbne i wybierz prędkość i gęstość</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>Wybierz prędkość i gęstość ręcznie</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>Zapisz ustawienia do pliku</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>Drukuj etykiety próbne</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>Liczba etykiet do druku :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Prędkość :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>Gęstość :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>Identyfikator etykiety</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 cala/s</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>Narzędzia drukarki</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>Lista obiektów</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>Kalibruj nośnik</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>Włącz tryb diagnostyczny</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>Wyłącz tryb diagnostyczny</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>Nieobsługiwane przy połączeniu Ethernet.</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>Szerokość (piksele)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>Wysokość (piksele)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rastrowanie</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nazwa obrazu</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Rozszerzenie</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>Wolne miejsce (KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>Odczytaj pamięci</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Wydruk testowy</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Zapisz jako plik</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informacje o obrazach</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>Przywołaj obraz</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Przeglądarka obrazów</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>Rastrowanie: </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>Dyfuzja błędu</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>Rastrowanie uporządkowane</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>Macierz 4x4</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>Macierz 8x8</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>Hasło
dostępu</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Autokalibracja</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>Autokalibracja nie powiodła się</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>Autokalibracja zakończona powodzeniem</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>Nie można odczytać specyfikacji RFID.</translation>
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
        <translation>Dane</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>Dane EPC :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>Pamięć
EPC</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>Ustawienia RFID: błąd odczytu</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>Ustawienia RFID: odczytano</translation>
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
        <translation>Wpisz wartość szesnastkową. (np. 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>Wstaw do etykiety</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>Nieprawidłowa pozycja transpondera.
Zakres ustawień : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>Nieprawidłowa wartość!
Sprawdź numer bloku początkowego i liczbę bajtów.</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>Hasło
kill</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>Dane polecenia blokady</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>Dane polecenia blokady</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>Polecenie blokady</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>Liczba bajtów</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>Liczba etykiet</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>Liczba bajtów</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>Typ wyjścia</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>Otwórz okno odczytu RFID</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>Konfiguracja RFID</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>Odczyt RFID</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>Zapis RFID</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>Hasło RFID</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>Zabezpieczenia RFID</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>Dezaktywacja RFID</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>Dezaktywuj tag (nie będzie już odpowiadał).</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>Odczyt danych nie powiódł się</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>Odczyt danych zakończony powodzeniem</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>Resetuj dane</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>Ustaw dane</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>Ustawienia RFID: błąd ustawiania</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>Ustawienia RFID: ustawiono</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>Numer bloku początkowego</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>Pamięć
TID</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>Typ tagu</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>Pozycja transpondera</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Dane użytkownika</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>Pamięć
użytkownika</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>Nieprawidłowa wartość dostępu!</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>Nieprawidłowa wartość kill!</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>Moc zapisu</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>Zapis danych nie powiódł się</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>Zapis zakończony powodzeniem</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>Zapis polecenia blokady nie powiódł się</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>Zapis polecenia odblokowania nie powiódł się</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>Dolna pozycja przerwy</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>Górna pozycja przerwy</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>Sprawdzaj długość etykiety</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>Ustawienia drukowania</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>Ustawienia etykiety</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Typ nośnika</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margines</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>Tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>Czas oszczędzania energii (2~255 s)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>Sprawdź stan drukarki</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>Stan drukarki</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>Stan drukarki (tylko port szeregowy)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>Test polecenia ^CP</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>Test polecenia ^CU</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>Test polecenia ^ee</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>Test polecenia CPS</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>Uzgadnianie</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>Długość danych</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>Kontrola parzystości</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>Wybór parzystości</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzętowe</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programowe</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Bez parzystości</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Parzysta</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nieparzysta</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>Przełącznikiem DIP</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>ID drukarki użytkownika</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>Szerokość papieru</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>Długość papieru</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>Długość przerwy</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>Margines poziomy</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>Margines pionowy</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>Gęstość druku</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>Strobe druku</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Prędkość druku</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>Odrywanie/Cięcie</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>Pozycja wykrywania przerwy</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>Szerokość  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Długość :</translation>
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
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>Czarny znacznik</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>Stan OK</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>Brak papieru</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Pokrywa otwarta</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>Nóż zablokowany</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>Przegrzanie głowicy</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>Błąd wykrywania przerwy</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>Koniec taśmy</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>Przygotowywanie etykiety</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>Drukowanie etykiety</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>Wydana etykieta wstrzymana</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>Zacięcie papieru</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>Przegrzanie głowicy</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Niezdefiniowane</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Brak błędu</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Błąd składni</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>Przekroczono krawędź</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>Błąd kodu kreskowego</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>Błąd pamięci</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>Błąd RS-232</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Zduplikowana nazwa</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>Nie znaleziono nazwy</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>Poza wprowadzaniem danych</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>Głowica podniesiona</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>Tryb pauzy</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>Drukarka zajęta</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nieokreślone</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>Nóż zablokowany</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>Autowykrywanie</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>Niedozwolone przerwanie</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>Nadmierny posuw</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>Odrywanie/Cięcie: błąd odczytu</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>Wszystkie ustawienia użytkownika: zainicjowano</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>Wszystkie ustawienia użytkownika: błąd inicjowania</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>Ustawienia portu szeregowego: odczytano</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>Ustawienia portu szeregowego: błąd odczytu</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>Zamknij program i połącz ponownie drukarkę</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>Wersja sprzętu: najwyżej 4 znaki.</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>Numer seryjny USB: najwyżej 16 znaków.</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>ID drukarki: najwyżej 7 znaków.</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>Szerokość papieru: ustawiono</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>Szerokość papieru: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>Szerokość papieru: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>Długość papieru: ustawiono</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>Długość papieru: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>Długość papieru: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>Długość przerwy: ustawiono</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>Długość przerwy: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>Długość przerwy: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>Margines poziomy: ustawiono</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>Margines poziomy: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>Margines poziomy: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>Margines pionowy: ustawiono</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>Margines pionowy: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>Margines pionowy: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>Gęstość druku: ustawiono</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>Gęstość druku: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>Gęstość druku: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>Strobe druku: ustawiono</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>Strobe druku: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>Strobe druku: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>Prędkość druku: ustawiono</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>Prędkość druku: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>Prędkość druku: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>Przesunięcie druku: ustawiono</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>Przesunięcie druku: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>Przesunięcie druku: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>Pozycja wykrywania przerwy: ustawiono</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>Pozycja wykrywania przerwy: błąd ustawiania</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>Pozycja wykrywania przerwy: błąd odczytu</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>Odrywanie/Cięcie: ustawiono</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>Odrywanie/Cięcie: błąd ustawiania</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>Wersja sprzętu: ustawiono</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>Wersja sprzętu: błąd ustawiania</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>Wersja sprzętu: zainicjowano</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>Wersja sprzętu: błąd inicjowania</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>Numer seryjny USB: ustawiono</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>Numer seryjny USB: błąd ustawiania</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>Numer seryjny USB: zainicjowano</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>Numer seryjny USB: błąd inicjowania</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>ID drukarki: ustawiono</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>ID drukarki: błąd ustawiania</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>ID drukarki: zainicjowano</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>ID drukarki: błąd inicjowania</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>Wersja sprzętu: brak</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>Numer seryjny USB: brak</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>ID drukarki: brak</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>Synteza mowy (TTS)</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Tekst do odczytania</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>Wybór typu czcionki</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>Wybierz rodzaj czcionki tworzonej z czcionki TrueType:</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>Konwerter TTF na czcionkę bitmapową</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>Strona kodowa</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>Odstęp:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>Szerokość
spacji:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>strona</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>Rozmiar niestandardowy</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>Nazwa zapisu:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>Drukuj listę zapisanych czcionek</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>Edytuj tekst testowy</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Nazwa czcionki:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>Drukuj
tekst testowy</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>Drukuj
wszystkie znaki</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>Największy rozmiar czcionki przy tej rozdzielczości to %1 Pt.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>point</source>
        <translation>pkt</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>Korekta pozioma</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>piks.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>Tester poleceń QMR(TAGO)</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>Polecenie QMR(TAGO)</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>Moduły drukowania</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>Kod 2-bajtowy</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>Zapis i odczyt RFID</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>Wyślij wielokrotnie</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>Prędkość &amp;&amp; gęstość &amp;&amp; kierunek</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>Margines &amp;&amp; szerokość &amp;&amp; długość</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>Linia &amp;&amp; ramka</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>Kod kreskowy 1D</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>Kod kreskowy 2D</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>Tekst bitmapowy</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>Tekst wektorowy</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Zestaw znaków</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Przelicz</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>Polecenie kodu kreskowego 1D</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>Polecenie kodu kreskowego 2D</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>Polecenie linii i ramek</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>Polecenie tekstu bitmapowego</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>Polecenie tekstu wektorowego</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>Liczba kopii</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>Polecenie zestawu znaków</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>Przelicz jednostki</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>Znajdź czcionkę</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>Poz. X</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Poz. Y</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>Poz. X</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Poz. Y</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>Wąski pasek</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>Szeroki pasek</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>HRI</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>Strefa ciszy</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>Typ kodu 2D :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Początek X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Początek Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Koniec X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Koniec Y</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>Maks. wierszy</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>Maks. kolumn</translation>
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
        <translation>Kompresja</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Punkt początkowy</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>Szer. modułu</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Wysokość paska</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>Rozmiar paska</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>Mnożnik H</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>Mnożnik V</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>Odstęp_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwrócenie</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>Odstęp znaków</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>Kierunek tekstu</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>Międzynarodowy zestaw znaków</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>Poniżej 80H</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>Powyżej 80H</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Międzynarodowy</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>Test wszystkich tablic kodów</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>cale na mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>cale na punkty</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>punkty na cale</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>punkty na mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm na cale</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm na punkty</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>Rozdzielczość: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>Wyszukiwarka czcionek</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Wysokość :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>Najbardziej podobna</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>Podobna &amp;&amp; zaokrąglona</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>Drukuj do porównania</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>Mnożnik X</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Mnożnik Y</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>Konwerter TTF na czcionkę wektorową</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Nazwa czcionki</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>Czcionki w pamięci</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>100% pokazuje jeden punkt drukarki jako jeden piksel ekranu</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 punktów przy %3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>Kopie: %1</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Brak danych do druku</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>Niezrozumiane polecenia: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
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
        <translation>Francja</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>Dania I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Szwecja</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Hiszpania</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegia</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>Dania II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>Hiszpania II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>Ameryka Łacińska</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>Słowenia/Chorwacja</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>Pole zawiera znak sterujący (%1), który zakończyłby wiersz polecenia. Usuń go.</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>Przywrócić wszystkie ustawienia drukarki do wartości fabrycznych?
Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>Drukarka przyjęła ustawienia fabryczne.</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>Przywrócono własną ciemność (%1) i prędkość (%2) drukarki.</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>Czas oszczędzania energii wynosi od 0 do 255 sekund.</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>Pozostałe wartości nie zostały odczytane: drukarka przestała odpowiadać.</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>Adres IP jest nieprawidłowy: każda z jego czterech liczb musi mieścić się w zakresie 0–255.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>Zatrzymano po %1 z %2 bajtów.</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>Skanowanie zatrzymano: nic nie odczytano.</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>Szczyty</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>Proponowany poziom</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>Niedostępne, gdy drukarka działa w emulacji paragonów: przełącz ją na emulację etykiet (Ustawienia użytkownika, Emulacja), aby użyć tego narzędzia.</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>Brak wyjścia audio do odtworzenia mowy. „Zapisz do pliku” nadal tworzy klip.</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>Nie można uruchomić syntezatora mowy (espeak-ng).</translation>
    </message>
</context>
</TS>
