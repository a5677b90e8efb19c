<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>Не удалось инициализировать сокеты Windows.</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>Ошибка порта! Проверьте порт принтера и подключитесь снова.</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>Не удалось прочитать данные состояния!</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>Эта команда применяется только к последовательному интерфейсу!</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>Загрузка файла PCX завершена.</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>Выберите файлы PCX!</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>Сведения о принтере успешно получены.</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>Не удалось получить сведения о принтере.</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>Не выбран файл для сохранения</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>Не выбран файл для загрузки</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>Не удаётся открыть порт! Проверьте принтер и кабель.</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>Порт успешно открыт.</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>Параметры связи успешно установлены</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>Выключите и снова включите принтер</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>Не удалось установить параметры последовательной связи</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>Неверное значение начального блока!</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>Неверное значение конечного блока!</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>Команда ^cp</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>Команда ^cu</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>Команда ^ee</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>Команда CPS</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>Загрузка файла завершена.</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>Выберите файл!</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>Текст;Числовой;Двоичный</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>Слева вверху;По центру</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>Нет;Жирный</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>Нет;Инверсия</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>Нет;Курсив</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>Справа;По центру;Слева</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>Слева направо;Справа налево</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>Нет;Чёт;Нечёт</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>Программное;Аппаратное</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>Серийный номер USB должен состоять из 13 цифр</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>Серийный номер USB успешно установлен</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>Серийный номер USB должен состоять из 16 цифр</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>Получены ошибочные данные.
Подключите принтер заново.</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>Нет доступных портов</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>Сохранение в файл PRN завершено.</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>Выберите файл PCX или PRN!</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>Выберите правильный шрифт!</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>Выберите шрифт для удаления!</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>Выберите шрифт для пробной печати!</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>Выберите файл!</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>Выберите изображение для удаления!</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>Китайский (упрощённый);Китайский (традиционный);Английский;Французский;Немецкий;Венгерский;Итальянский;Японский;Корейский;Польский;Русский;Испанский;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>Журнал печати этикеток</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>Постоянный журнал этикеток</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>Сбросить статистику этикеток</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>метр</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>раз</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>Аппаратное</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>Программное</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>США;Франция;Германия;Великобритания;Дания I;Швеция;Италия;Испания I;Япония;Норвегия;Дания II;Испания II;Латинская Америка;Корея;Словения/Хорватия;Китай</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>Имя хранилища</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>Размер файла (КБ)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>Крышка открыта;Нет бумаги;Перегрев головки;Ошибка резака;Звуковой сигнал;Тревога</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>Файл слишком большой.
Выберите файл размером менее 2 МБ.</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>Недопустимое имя.
Введите от 1 до 8 букв или цифр.</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>Изображение слишком большое и уменьшено до максимального размера.
Пропорции могут измениться.</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>Нет;Диффузия ошибки;Упорядоченный дизеринг;Матрица 4x4;Матрица 8x8</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>Файл слишком большой для сохранения.</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>Размер файла : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>Допустимый размер загрузки : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>Файл с таким именем уже есть в хранилище.</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>Имя файла : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP Сравнение чисел;SSP Ввод ключа</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>Классический;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>Мужской;Женский</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>Системный по умолчанию</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>Введите текст.</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>Не удалось преобразовать TTS!</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>Преобразование TTS выполнено.
Закрыть это окно и загрузить файл TTS для передачи?</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>Обнаружены ошибочные данные.</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>Перезапустите принтер, подождите немного и снова прочитайте хранилище.</translation>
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
        <translation>Функция «Удалить все файлы BAS» удаляет все файлы BAS из выбранного хранилища.
Продолжить?</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>Задание отменено.</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>Имя файла BAS</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>Имя файла BAS может содержать до 20 символов без расширения ".BAS" (4 символа).</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>Длина текущего имени файла BAS (без ".BAS") :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>Имя файла BAS должно содержать хотя бы 1 символ, кроме пробелов.</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>Недопустимое имя.</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>Будет напечатана таблица символов следующего шрифта.
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>Имя шрифта : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
Диапазон кодов :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>Следующий путь к файлу уже есть в списке, № </translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>Список целевых файлов пуст.</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>Не удалось открыть следующий файл, операция прервана.</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>Объединение файлов завершено.</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>Ошибка чтения данных датчика!</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>Выберите уровень датчика.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Последовательный</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Параллельный</translation>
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
        <translation>Порт</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Стоповые биты</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Номер порта</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>В Ы Х О Д</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Настройки пользователя</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>Сервис принтера</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>Настройки принтера</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>Качество печати</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>Загрузка файлов PCX</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Преобразование изображений</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>Преобразование TTF</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>Загрузка файлов BAS</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>Обмен данными</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>Тест TAGO</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>Запись/Чтение</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>Подключено: %1 на %2</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>Настройки пользователя</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>Сохранить профиль…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>Применить профиль…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Применить профиль</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>Профиль сохранён.</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>Профиль не сохранён:</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>Профиль не применён:</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>Принтер уже использует настройки профиля.</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>Отправить эти настройки на принтер?</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>Профиль применён.</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>Принтер не принял эти настройки:</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>Часы реального времени</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>Загрузка MP3</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Эмуляция</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>Печать &amp;&amp; страница        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>О принтере</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>Прочитать с принтера</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>Отправить на принтер</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировать</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>Параметры этикетки</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>Скорость и плотность</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Носитель</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Ширина этикетки</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Высота этикетки</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ориентация:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>Скорость (дюйм/с):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Плотность:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>Режим печати:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>Тип носителя:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>Коррекция отрыва</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>Смещение печати</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>ЕДИНИЦЫ:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>точки</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>Сверху вниз</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>Снизу вверх</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Термотрансфер</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Прямая термопечать</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>Датчик зазора</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывная</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>Датчик метки</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>Обработка носителя</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>Параметры подачи</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>Обратная подача</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Зеркальное изображение</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>Отрыв</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>Нож</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>Подача к следующей этикетке</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>Калибровать носитель</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>Задать длину этикетки</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>Без подачи</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>Без обратной подачи</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>Перед печатью</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>После печати</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Каждые</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>этик.</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>Время до выключения (1~90 мин)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Энергосбережение</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>Время энергосбережения (10~255 с)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (чеки);TAGO (этикетки)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>После переключения эмуляции на KVX/POS изменить настройки принтера этой программой будет нельзя.
Переключить эмуляцию?</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>Эмуляция успешно изменена.</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>После перезагрузки принтера его настройки можно изменить программой Tessaly POS Tool.</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>Кодовая страница по умолчанию  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>Международный набор символов по умолчанию (ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>Блокировка :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>Модель :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>Тип модели :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Версия прошивки :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>Температура головки :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>Журнал подачи мотора :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>Постоянный журнал мотора :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>Журнал нагрева головки :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>Постоянный журнал головки :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>Журнал ножа :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>Постоянный журнал ножа :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>Эмуляция :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>Сбросить статистику мотора</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>Сбросить статистику головки</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>Сбросить статистику ножа</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>Серийный номер USB</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>Загрузка файла BAS (*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>Сведения о файлах BAS</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>Удаление BAS</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>Выполнение ZB</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Имя файла: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Размер файла: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 байт</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>Имя BAS :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>Имя BAS</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>Загрузить в &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>Печать сведений о BAS</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>Прочитать сведения о BAS из &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>Имя файла BAS :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>Удалить BAS</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>Удалить все BAS</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>Хранилище :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>Запустить ZB</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>ЗАВЕРШИТЬ ZB</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Объединить файлы</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>Объединение файлов</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>Выбрать
папку</translation>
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
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>Окно обмена данными</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>Отправить команды</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Копировать (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Вырезать (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Вставить (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>Заменить (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>Данные, полученные от принтера</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Тип данных</translation>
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
        <translation>Печать кодов</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>2-байтовая кодовая страница</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>Кодовая таблица :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>Начальный блок :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>Конечный блок :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>Диапазон блоков :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>Печать кодов символов всех блоков</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>Растровый шрифт</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>Векторный шрифт</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>Имя растрового шрифта: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>Ширина векторного шрифта :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>Высота векторного шрифта :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>Печать символов</translation>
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
        <translation>от A1 до F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>от A1 до E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>от 81 до EE, от FA до FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>Проверить значение датчика</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Длина этикетки</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>Тип датчика</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>Уровень датчика</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Сохранить калибровку</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>Отменить калибровку</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>Среднее значение зазора</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>Число зазоров</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>Длина этикетки должна быть от 1 до 999 мм.</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>Точная калибровка</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>Точный уровень</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Ручная калибровка</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>Настройка последовательного порта</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>Скорость :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>Длина данных :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Чётность :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>Стоповый бит :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>Режим протокола :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Настройка Bluetooth</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>Тип USB-адаптера</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Режим 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Режим 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>MAC-адрес :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>Имя устройства :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>Шифрование :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Режим подключения :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>Роль :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>Режим сопряжения :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN-код :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Настройка по умолчанию</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>Установка часов</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>Установить по часам компьютера</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>Установить время:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>Путь к файлу :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Имя файла :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Размер файла :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Категория :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>TTS (синтез речи)</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>Не удалось получить путь к последнему файлу.</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>Напечатать образцы этикеток и выбрать скорость и плотность</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>Выбрать скорость и плотность вручную</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>Сохранить настройки в файл</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>Напечатать образцы</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>Число этикеток для печати :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Скорость :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>Плотность :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>Идентификатор этикетки</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 дюйм/с</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>Сервис принтера</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>Список объектов</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>Калибровать носитель</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Сброс к заводским</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>Войти в режим диагностики</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>Выйти из режима диагностики</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>Не поддерживается при подключении по Ethernet.</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>Ширина (пикс.)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>Высота (пикс.)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Дизеринг</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Имя изображения</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>Свободно (КБ)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>Прочитать память</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Тестовая печать</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Сведения об изображениях</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>Вызвать изображение</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>Дизеринг: </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>Диффузия ошибки</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>Упорядоченный дизеринг</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>Матрица 4x4</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>Матрица 8x8</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>Пароль
доступа</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Автокалибровка</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>Ошибка автокалибровки</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>Автокалибровка выполнена</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>Не удаётся прочитать параметры RFID.</translation>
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
        <translation>Данные</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>Данные EPC :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>Память
EPC</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>Настройки RFID: ошибка чтения</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>Настройки RFID: прочитано</translation>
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
        <translation>Введите шестнадцатеричное значение. (напр.: 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>Вставить в этикетку</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>Недопустимое положение транспондера.
Диапазон : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>Недопустимое значение!
Проверьте номер начального блока и число байтов.</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Уничтожение</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>Пароль
уничтожения</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Этикетка</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>Данные команды блокировки</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>Данные команды блокировки</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>Команда блокировки</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Металл</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>Число байтов</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>Число этикеток</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>Число байтов</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>Тип вывода</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>Открыть окно чтения RFID</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>Настройка RFID</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>Чтение RFID</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>Запись RFID</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>Пароль RFID</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>Защита RFID</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>Уничтожение RFID-метки</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>Уничтожить метку (она больше не будет отвечать).</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>Ошибка чтения данных</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>Данные успешно прочитаны</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>Сбросить данные</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>Задать данные</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>Настройки RFID: ошибка установки</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>Настройки RFID: установлено</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>Номер начального блока</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>Память
TID</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>Тип метки</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>Положение транспондера</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Данные пользователя</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>Память
пользователя</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>Недопустимое значение доступа!</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>Недопустимое значение уничтожения!</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>Мощность записи</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>Ошибка записи данных</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>Запись выполнена</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>Ошибка записи команды блокировки</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>Ошибка записи команды разблокировки</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>Нижняя позиция зазора</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>Верхняя позиция зазора</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>Проверять длину этикетки</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>Настройка этикетки</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Тип носителя</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>Режим энергосбережения</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>Время энергосбережения (2~255 с)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>Проверка состояния принтера</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>Состояние принтера</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>Состояние принтера (только COM)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>Проверить команду ^CP</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>Проверить команду ^CU</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>Проверить команду ^ee</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>Проверить команду CPS</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>Квитирование</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>Длина данных</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>Контроль чётности</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>Выбор чётности</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратное</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программное</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Без чётности</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>DIP-переключателем</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Версия оборудования</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>ID принтера пользователя</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>Ширина бумаги</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>Длина бумаги</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>Длина зазора</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>Горизонтальное поле</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>Вертикальное поле</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>Плотность печати</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>Строб печати</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Скорость печати</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>Отрыв/Отрезка</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>Позиция обнаружения зазора</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>Ширина  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Длина :</translation>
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
        <translation>Верх</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Зазор</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>Чёрная метка</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>Состояние в норме</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>Нет бумаги</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Крышка открыта</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>Нож заклинило</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>Перегрев головки</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>Ошибка обнаружения зазора</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>Закончилась лента</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>Подготовка этикетки</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>Печать этикетки</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>Выданная этикетка приостановлена</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>Замятие бумаги</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>Перегрев головки</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Нет ошибки</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Синтаксическая ошибка</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>Выход за границу</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>Ошибка штрихкода</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>Ошибка памяти</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>Ошибка RS-232</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Повторяющееся имя</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>Имя не найдено</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>Не в режиме ввода данных</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>Головка поднята</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>Режим паузы</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>Принтер занят</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>Нож заклинило</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>Недопустимое прерывание</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>Избыточная подача</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>Отрыв/Отрезка: ошибка чтения</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>Все пользовательские настройки: сброшено</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>Все пользовательские настройки: ошибка сброса</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>Настройки COM-порта: прочитано</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>Настройки COM-порта: ошибка чтения</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>Закройте программу и снова подключите принтер</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>Версия оборудования: не более 4 символов.</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>Серийный номер USB: не более 16 символов.</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>ID принтера: не более 7 символов.</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>Ширина бумаги: установлено</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>Ширина бумаги: ошибка установки</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>Ширина бумаги: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>Длина бумаги: установлено</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>Длина бумаги: ошибка установки</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>Длина бумаги: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>Длина зазора: установлено</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>Длина зазора: ошибка установки</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>Длина зазора: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>Горизонтальное поле: установлено</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>Горизонтальное поле: ошибка установки</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>Горизонтальное поле: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>Вертикальное поле: установлено</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>Вертикальное поле: ошибка установки</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>Вертикальное поле: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>Плотность печати: установлено</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>Плотность печати: ошибка установки</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>Плотность печати: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>Строб печати: установлено</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>Строб печати: ошибка установки</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>Строб печати: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>Скорость печати: установлено</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>Скорость печати: ошибка установки</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>Скорость печати: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>Смещение печати: установлено</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>Смещение печати: ошибка установки</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>Смещение печати: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>Позиция обнаружения зазора: установлено</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>Позиция обнаружения зазора: ошибка установки</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>Позиция обнаружения зазора: ошибка чтения</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>Отрыв/Отрезка: установлено</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>Отрыв/Отрезка: ошибка установки</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>Версия оборудования: установлено</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>Версия оборудования: ошибка установки</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>Версия оборудования: сброшено</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>Версия оборудования: ошибка сброса</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>Серийный номер USB: установлено</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>Серийный номер USB: ошибка установки</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>Серийный номер USB: сброшено</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>Серийный номер USB: ошибка сброса</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>ID принтера: установлено</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>ID принтера: ошибка установки</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>ID принтера: сброшено</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>ID принтера: ошибка сброса</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>Версия оборудования: пусто</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>Серийный номер USB: пусто</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>ID принтера: пусто</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>TTS (синтез речи)</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Текст для озвучивания</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>Выбор типа шрифта</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>Выберите, какой шрифт создать из шрифта TrueType:</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>Преобразование TTF в растровый шрифт</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>Кодовая страница</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>Кернинг:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>Ширина 
пробела:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>стр.</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>Имя для сохранения:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>Печать списка сохранённых шрифтов</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>Изменить тестовую строку</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Имя шрифта:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>Печать
тестовой строки</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>Печать
всех символов</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>Наибольший размер шрифта при этом разрешении: %1 пт.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>point</source>
        <translation>пункт</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>Сдвиг по горизонтали</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>пиксель</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>Тестер команд QMR(TAGO)</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>Команда QMR(TAGO)</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>Модули печати</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>2-байтовый код</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>Запись и чтение RFID</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>Многократная отправка</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>Скорость &amp;&amp; плотность &amp;&amp; направление</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>Поля &amp;&amp; ширина &amp;&amp; длина</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>Линия &amp;&amp; рамка</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>1D-штрихкод</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>2D-штрихкод</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>Растровый текст</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>Векторный текст</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Набор символов</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>Команда 1D-штрихкода</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>Команда 2D-штрихкода</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>Команда линий и рамок</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>Команда растрового текста</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>Команда векторного текста</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>Число копий</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>Команда набора символов</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>Пересчёт единиц</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>Найти шрифт</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>Поз. X</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Поз. Y</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>Поз. X</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Поз. Y</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>Ширина узк. штриха</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>Ширина шир. штриха</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>Свободная зона</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>Тип 2D-штрихкода :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Начало X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Начало Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Конец X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Конец Y</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>Макс. строк</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>Макс. столбцов</translation>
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
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>Ширина модуля</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Высота штриха</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>Размер штриха</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>Множ. гор.</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>Множ. верт.</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>Интервал_П</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>Направление текста</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>Международный набор символов</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>Ниже 80H</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>Выше 80H</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Международный</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>Тест всех кодовых таблиц</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>дюймы → мм</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>дюймы → точки</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>точки → дюймы</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>точки → мм</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>мм → дюймы</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>мм → точки</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>Разрешение: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>Поиск шрифта</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Высота :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>Наиболее похожий</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>Похожий &amp;&amp; округлый</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>Печать для сравнения</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>Множ. X</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Множ. Y</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>Преобразование TTF в векторный шрифт</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Имя шрифта</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>Шрифты в хранилище</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>При 100% одна точка принтера — один пиксель экрана</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 точек при %3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>Копий: %1</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Нечего печатать</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>Нераспознанных команд: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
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
        <translation>США</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>Дания I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>Дания II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>Испания II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>Латинская Америка</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Корея</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>Словения/Хорватия</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>Поле содержит управляющий символ (%1), который завершил бы командную строку. Удалите его.</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>Вернуть все настройки принтера к заводским значениям?
Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>Принтер принял заводские настройки.</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>Собственные плотность (%1) и скорость (%2) принтера восстановлены.</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>Время энергосбережения — от 0 до 255 секунд.</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>Остальные значения не прочитаны: принтер перестал отвечать.</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>Недопустимый IP-адрес: каждое из четырёх чисел должно быть от 0 до 255.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>Остановлено после %1 из %2 байт.</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>Сканирование остановлено: ничего не прочитано.</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>Пики</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>Предложенный уровень</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>Недоступно, пока принтер работает в эмуляции чеков: переключите его в эмуляцию этикеток (Пользовательские настройки, Эмуляция), чтобы использовать этот инструмент.</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>Нет аудиовыхода для воспроизведения речи. «Сохранить в файл» всё равно создаст клип.</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>Не удалось запустить синтезатор речи (espeak-ng).</translation>
    </message>
</context>
</TS>
