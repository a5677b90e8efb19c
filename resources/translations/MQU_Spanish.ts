<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>Error al inicializar los sockets de Windows.</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>¡Error de puerto! Compruebe el puerto de la impresora y vuelva a conectar, por favor.</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>¡Error al leer los datos de estado!</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>¡Este comando solo se aplica a la interfaz serie!</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>La descarga del archivo PCX ha finalizado.</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>¡Seleccione archivos PCX, por favor!</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>La información de la impresora se ha leído correctamente.</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>No se pudo leer la información de la impresora.</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>No se ha seleccionado archivo para guardar</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>No se ha seleccionado archivo para cargar</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>¡No se puede abrir el puerto! Compruebe la impresora y el cable.</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>Puerto abierto correctamente.</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>Estado de comunicación establecido correctamente</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>Apague la impresora y vuelva a encenderla, por favor</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>Error al establecer la comunicación serie</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>¡El valor del bloque inicial es incorrecto!</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>¡El valor del bloque final es incorrecto!</translation>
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
        <translation>La descarga del archivo ha finalizado.</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>¡Seleccione un archivo, por favor!</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>Texto;Numérico;Binario</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>Arriba a la izquierda;Centro</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>Ninguno;Negrita</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>Ninguno;Invertido</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>Ninguno;Cursiva</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>Derecha;Centro;Izquierda</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>De izquierda a derecha;De derecha a izquierda</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>Ninguna;Par;Impar</translation>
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
        <translation>El número de serie USB debe tener 13 dígitos</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>Número de serie USB establecido correctamente</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>El número de serie USB debe tener 16 dígitos</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>Se recibieron datos anómalos.
Vuelva a conectar la impresora.</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>No hay puertos disponibles</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>Guardado como archivo PRN finalizado.</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>¡Seleccione un archivo PCX o PRN, por favor!</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>¡Seleccione la fuente correcta, por favor!</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>¡Seleccione la fuente que desea eliminar!</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>¡Seleccione la fuente para la impresión de prueba!</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>¡Seleccione el archivo, por favor!</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>¡Seleccione la imagen que desea eliminar!</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>Chino - simplificado;Chino - tradicional;Inglés;Francés;Alemán;Húngaro;Italiano;Japonés;Coreano;Polaco;Ruso;Español;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>Historial de impresión de etiquetas</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>Historial permanente de etiquetas</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>Reiniciar estad. etiquetas</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>metro</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>veces</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>Código PIN</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>Ninguno</translation>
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
        <translation>EE. UU.;Francia;Alemania;Reino Unido;Dinamarca I;Suecia;Italia;España I;Japón;Noruega;Dinamarca II;España II;Latinoamérica;Corea;Eslovenia/Croacia;China</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>Nombre del almacenamiento</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>Tamaño del archivo (KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>Tapa abierta;Sin papel;Cabezal sobrecalentado;Error de la cuchilla;Pitido;Alarma</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>El archivo es demasiado grande.
Seleccione un archivo de menos de 2 MB.</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>Nombre no válido.
Introduzca de 1 a 8 caracteres alfanuméricos.</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>La imagen era demasiado grande y se redujo al tamaño máximo.
La relación de aspecto puede variar.</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>Ninguno;Difusión de error;Tramado ordenado;Matriz 4x4;Matriz 8x8</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>El archivo es demasiado grande para guardarlo.</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>Tamaño del archivo : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>Tamaño descargable : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>El siguiente nombre de archivo ya existe en el almacenamiento.</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>Nombre del archivo : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP Comparación numérica;SSP Introducción de clave</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>Clásico;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>Masculino;Femenino</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>Introduzca el texto, por favor.</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>¡Error al convertir TTS!</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>TTS convertido correctamente.
¿Desea cerrar este diálogo y cargar el archivo TTS para descargarlo?</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>Se han detectado datos anómalos.</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>Reinicie la impresora, espere un momento y vuelva a leer el almacenamiento.</translation>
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
        <translation>La función Eliminar todos los archivos BAS borra todos los archivos BAS del almacenamiento seleccionado.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>La tarea se ha cancelado.</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>Nombre del archivo BAS</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>Los nombres de archivo BAS admiten hasta 20 caracteres, sin la extensión ".BAS" (4 caracteres).</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>Longitud del nombre de archivo BAS actual (sin ".BAS") :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>El nombre del archivo BAS debe tener al menos 1 carácter sin contar espacios.</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>Este nombre no es válido.</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>Se imprimirá la tabla de caracteres de la siguiente fuente.
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>Nombre de la fuente : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
Rango de códigos :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>La siguiente ruta de archivo ya existe en la lista n.º</translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>La lista de archivos de destino está vacía.</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>No se pudo abrir el siguiente archivo y se canceló el proceso.</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>La combinación de archivos ha finalizado.</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>¡Error al leer los datos del sensor!</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>Seleccione el nivel de detección.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Paralelo</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Control de flujo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Número de puerto</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>S A L I R</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Configuración de usuario</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>Herramienta de impresora</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>Configurar la impresora</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>Configurar la calidad de impresión</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>Gestión de la calibración</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>Descarga de archivos PCX</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Conversor de imágenes</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>Conversor TTF</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>Descarga de archivos BAS</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>Herramienta de comunicación</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>Herramienta de prueba TAGO</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>Establecer configuración</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>Escribir/Leer</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>Conectado: %1 en %2</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>Gestión de la configuración de usuario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>Guardar perfil…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>Aplicar perfil…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Aplicar perfil</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>El perfil se ha guardado.</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>El perfil no se ha guardado:</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>El perfil no se ha aplicado:</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>La impresora ya tiene los ajustes del perfil.</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>¿Desea escribir estos ajustes en la impresora?</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>El perfil se ha aplicado.</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>La impresora no aceptó estos ajustes:</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>Descarga MP3</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulación</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>Impresión &amp;&amp; página        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>Info. de hardware</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>Info. de impresora</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>Leer de la impresora</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>Enviar a la impresora</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>Parámetros de etiqueta</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>Velocidad y densidad</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Ancho de etiqueta</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Alto de etiqueta</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>Velocidad (pulg./s):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Densidad:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>Modo de impresión:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>Tipo de soporte:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>Ajuste de arranque</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>Desplazamiento de impresión</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>UNIDAD:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>De abajo arriba</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferencia térmica</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Térmica directa</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>Detección de espacio</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>Detección de marca</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>Manejo del soporte</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>Opciones de avance</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imagen espejo</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>Cortador</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>Despegado</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>Avanzar a la siguiente etiqueta</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>Calibrar el soporte</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>Establecer longitud de etiqueta</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>Sin avance</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>Sin retroceso</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Configuración predeterminada</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>Antes de imprimir</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>Después de imprimir</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>etiqueta(s)</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>Tiempo de apagado (1~90 min)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Ahorro de energía</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>Tiempo de ahorro de energía (10~255 s)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (Recibo);TAGO (Etiqueta)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>Si cambia la emulación a KVX/POS, ya no podrá cambiar la configuración de la impresora con esta utilidad.
¿Desea cambiarla?</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>La emulación se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>Tras reiniciar la impresora, podrá cambiar su configuración con Tessaly POS Tool.</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>Página de códigos predeterminada:</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>Juego de caracteres internacional predeterminado (ICS):</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>Bloqueo:</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>Nombre del modelo:</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>Tipo de modelo:</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Versión del firmware:</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>Temperatura del cabezal:</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>Historial de avance del motor:</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>Historial permanente del motor:</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>Historial de activación del cabezal:</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>Historial permanente del cabezal:</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>Historial del cortador automático:</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>Historial permanente del cortador:</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>Emulación:</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>Reiniciar estad. motor</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>Reiniciar estad. cabezal</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>Reiniciar estad. cortador</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>Número de serie USB</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>ESTABLECER</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>Descarga de archivo BAS (*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>Información del archivo BAS</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>Eliminación BAS</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>Ejecución ZB</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nombre del archivo: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Tamaño del archivo: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>Nombre BAS:</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>Nombre BAS</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>Descargar en &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>Imprimir información BAS</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>Leer información BAS de &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>Nombre del archivo BAS:</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>Eliminar BAS</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>Eliminar todos los BAS</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>Almacenamiento:</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>Iniciar ZB</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>Finalizar ZB</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Combinar archivos</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>Combinación de archivos</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>Seleccionar
carpeta</translation>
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
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>Ventana de comunicación</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>Datos de comando a enviar</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copiar (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Cortar (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Pegar (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>Reemplazar (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>Datos recibidos de la impresora</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de datos</translation>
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
        <translation>Imprimir códigos</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>Página de códigos de 2 bytes</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>Tabla de códigos:</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>Bloque inicial:</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>Bloque final:</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>Área de bloques:</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>Imprimir los códigos de todos los bloques</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>Fuente bitmap</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>Fuente vectorial</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>Nombre de la fuente bitmap: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>Ancho de la fuente vectorial:</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>Alto de la fuente vectorial:</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>Imprimir caracteres</translation>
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
        <translation>A1 a F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>A1 a E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>81 a EE, FA a FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>Comprobar valor del sensor</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Longitud de etiqueta</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>Tipo de detección</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>Nivel de detección</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Guardar calibración</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>Cancelar calibración</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>Valor medio de espacio</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>Número de espacios</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>La longitud de etiqueta debe ser de 1 a 999 mm.</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>Calibración fina</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>Nivel detallado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Calibración manual</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>Configuración de comunicación serie</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>Longitud de datos:</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>Bit de parada:</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Configuración de comunicación Bluetooth</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>Dongle USB</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modo 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modo 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modo 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>Cifrado:</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Modo de conexión:</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>Rol:</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>Modo de emparejamiento:</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>Código PIN:</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Configuración predeterminada</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>Ajustar el reloj</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>Ajustar el reloj a la hora del ordenador</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>Ajustar el reloj a:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>Ruta del archivo:</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>TTS (texto a voz)</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>No se pudo obtener la ruta del último archivo.</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>Imprimir etiquetas de muestra y elegir la velocidad y la densidad</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>Seleccionar manualmente la velocidad y la densidad</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>Guardar la configuración en un archivo</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>Imprimir etiquetas de muestra</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>Número de etiquetas a imprimir:</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>Densidad:</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>Identificador de etiqueta</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 pulg./s</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>Herramientas de impresora</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>Lista de objetos</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>Calibrar el soporte</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>Entrar en modo de diagnóstico</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>Salir del modo de diagnóstico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>No disponible con conexión Ethernet.</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>Ancho (píxeles)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>Alto (píxeles)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nombre de imagen</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>Espacio libre (KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>Leer almacenamiento</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Impresión de prueba</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Guardar como archivo</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Información de imágenes</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>Recuperar imagen</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Visor de imágenes</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>Tramado: </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>Difusión de error</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>Tramado ordenado</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>Matriz 4x4</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>Matriz 8x8</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>Contraseña
de acceso</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Calibración automática</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>Error en la calibración automática</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>Calibración automática correcta</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>No se pueden leer las especificaciones RFID.</translation>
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
        <translation>Datos</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>Datos EPC:</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>Memoria
EPC</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>Error al leer la configuración RFID</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>Configuración RFID leída correctamente</translation>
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
        <translation>Introduzca un valor hexadecimal. (p. ej.: 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>Insertar en la etiqueta</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>Posición del transpondedor no válida.
Rango de ajuste: </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>¡Valor no válido!
Compruebe el número de bloque inicial y el número de bytes.</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>Contraseña
Kill</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>Datos de bloqueo</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>Datos de bloqueo</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>Comando de bloqueo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>Número de bytes</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>Número de etiquetas</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>Número de bytes</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>Número de reintentos</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>Tipo de salida</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>Abrir la ventana de lectura RFID</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>Configuración RFID</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>Lectura RFID</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>Escritura RFID</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>Contraseña RFID</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>Seguridad RFID</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>Desactivación RFID</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>Desactivar el tag (ya no responderá).</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>Error al leer los datos</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>Datos leídos correctamente</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>Restablecer datos</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>Establecer datos</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>Error al establecer la configuración RFID</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>Configuración RFID establecida correctamente</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>Número de bloque inicial</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>Memoria
TID</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>Tipo de tag</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>Posición del transpondedor</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Datos de usuario</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>Memoria
de usuario</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>¡Valor de acceso no válido!</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>¡Valor de Kill no válido!</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>Potencia de escritura</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>Error al escribir los datos</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>Escritura correcta</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>Error al escribir el comando de bloqueo</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>Error al escribir el comando de desbloqueo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>Posición inferior del espacio</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>Posición superior del espacio</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>Comprobar longitud de etiqueta</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>Configuración de etiqueta</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de soporte</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>Modo de ahorro de energía</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>Tiempo de ahorro de energía (2~255 s)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>Comprobar estado de la impresora</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>Estado de la impresora</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>Estado de la impresora (solo serie)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>Probar comando ^CP</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>Probar comando ^CU</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>Probar comando ^ee</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>Probar comando CPS</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>Longitud de datos</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>Control de paridad</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>Selección de paridad</translation>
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
        <translation>Sin paridad</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>Por interruptor DIP</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>ID de impresora definido por el usuario</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>Ancho del papel</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>Longitud del papel</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>Longitud del espacio</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>Margen horizontal</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>Margen vertical</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>Densidad de impresión</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>Strobe de impresión</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocidad de impresión</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>Corte/Arranque</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>Posición de detección de espacio</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>Ancho  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Longitud :</translation>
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
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>Marca negra</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>Estado correcto</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>Sin papel</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Tapa abierta</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>Cortador atascado</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>Sobrecalentamiento del cabezal</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>Error de detección de espacio</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>Fin de la cinta</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>Preparando etiqueta</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>Imprimiendo etiqueta</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>Etiqueta emitida en pausa</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>Atasco de papel</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>Sobrecalentamiento del cabezal</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Error de sintaxis</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>Borde excedido</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>Error de código de barras</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>Error de memoria</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>Error RS-232</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Nombre duplicado</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>Nombre no encontrado</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>Fuera de entrada de datos</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>Cabezal levantado</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>Modo pausa</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>Impresora ocupada</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>Cortador atascado</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>Interrupción ilegal</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>Avance excesivo</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>Corte/Arranque: error al leer</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>Todos los ajustes de usuario: inicialización correcta</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>Todos los ajustes de usuario: error al inicializar</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>Ajustes serie: lectura correcta</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>Ajustes serie: error al leer</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>Cierre la aplicación y vuelva a conectar la impresora</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>Versión de hardware: 4 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>Número de serie USB: 16 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>ID de impresora: 7 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>Ancho del papel: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>Ancho del papel: error al ajustar</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>Ancho del papel: error al leer</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>Longitud del papel: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>Longitud del papel: error al ajustar</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>Longitud del papel: error al leer</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>Longitud del espacio: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>Longitud del espacio: error al ajustar</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>Longitud del espacio: error al leer</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>Margen horizontal: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>Margen horizontal: error al ajustar</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>Margen horizontal: error al leer</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>Margen vertical: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>Margen vertical: error al ajustar</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>Margen vertical: error al leer</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>Densidad de impresión: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>Densidad de impresión: error al ajustar</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>Densidad de impresión: error al leer</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>Strobe de impresión: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>Strobe de impresión: error al ajustar</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>Strobe de impresión: error al leer</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>Velocidad de impresión: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>Velocidad de impresión: error al ajustar</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>Velocidad de impresión: error al leer</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>Desplazamiento de impresión: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>Desplazamiento de impresión: error al ajustar</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>Desplazamiento de impresión: error al leer</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>Posición de detección de espacio: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>Posición de detección de espacio: error al ajustar</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>Posición de detección de espacio: error al leer</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>Corte/Arranque: ajuste correcto</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>Corte/Arranque: error al ajustar</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>Versión de hardware: ajuste correcto</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>Versión de hardware: error al ajustar</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>Versión de hardware: inicialización correcta</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>Versión de hardware: error al inicializar</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>Número de serie USB: ajuste correcto</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>Número de serie USB: error al ajustar</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>Número de serie USB: inicialización correcta</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>Número de serie USB: error al inicializar</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>ID de impresora: ajuste correcto</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>ID de impresora: error al ajustar</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>ID de impresora: inicialización correcta</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>ID de impresora: error al inicializar</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>Versión de hardware: vacío</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>Número de serie USB: vacío</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>ID de impresora: vacío</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>TTS (texto a voz)</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Texto a pronunciar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>Selección del tipo de fuente</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>Elija el tipo de fuente que desea crear a partir de una fuente TrueType:</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>Convertidor de TTF a fuente bitmap</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>Página de códigos</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>Interletraje:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>Ancho del 
espacio:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>página</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>Nombre para guardar:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>Imprimir la lista de fuentes</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>Editar texto de prueba</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Nombre de la fuente:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>Imprimir
texto de prueba</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>Imprimir todos
los caracteres</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>El tamaño de fuente máximo con esta resolución es %1 pt.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>point</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>Ajuste horizontal</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>píxel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>Probador de comandos QMR(TAGO)</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>Comando QMR(TAGO)</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>Módulos de impresión</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>Código de 2 bytes</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>Escritura y lectura RFID</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>Envío múltiple</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>Velocidad &amp;&amp; densidad &amp;&amp; dirección</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>Margen &amp;&amp; ancho &amp;&amp; longitud</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>Línea &amp;&amp; cuadro</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>Código de barras 1D</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>Código de barras 2D</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>Texto bitmap</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>Texto vectorial</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Juego de caracteres</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>Comando de código de barras 1D</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>Comando de código de barras 2D</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>Comando de línea y cuadro</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>Comando de texto bitmap</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>Comando de texto vectorial</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>Copias a imprimir</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>Comando de juego de caracteres</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>Conversión de unidades</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>Buscar fuente</translation>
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
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>Ancho barra estrecha</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>Ancho barra ancha</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>Texto legible</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>Zona de silencio</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>Tipo de código de barras 2D:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>X inicial</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Y inicial</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>X final</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Y final</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>Filas máx.</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>Columnas máx.</translation>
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
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>Ancho de módulo</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Alto de barra</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>Tamaño de barra</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>Factor H</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>Factor V</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>Espacio_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>Dirección del texto</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>Juego de caracteres internacional</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>Inferior a 80H</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>Superior a 80H</translation>
    </message>
    <message>
        <source>International</source>
        <translation>Internacional</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>Prueba de todas las tablas de códigos</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>pulgadas a mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>pulgadas a puntos</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>puntos a pulgadas</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>puntos a mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm a pulgadas</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm a puntos</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>Resolución: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>Buscador de fuentes</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>Más parecida</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>Parecida &amp;&amp; redondeada</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>Imprimir para comparar</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>Factor X</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Factor Y</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>Convertidor de TTF a fuente vectorial</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Nombre de fuente</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>Fuentes en memoria</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>Al 100%, un punto de la impresora ocupa un píxel de la pantalla</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 puntos a %3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 copias</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Nada que imprimir</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>%1 comandos no reconocidos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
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
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>Dinamarca I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>Dinamarca II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>España II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>Latinoamérica</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Corea</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>Eslovenia/Croacia</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>Un campo contiene un carácter de control (%1) que terminaría la línea de comandos. Elimínelo.</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>¿Restablecer todos los ajustes de la impresora a los valores de fábrica?
No se puede deshacer.</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>La impresora ha adoptado los ajustes de fábrica.</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>Se restauraron la oscuridad (%1) y la velocidad (%2) propias de la impresora.</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>El tiempo de ahorro de energía va de 0 a 255 segundos.</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>Los demás valores no se leyeron: la impresora dejó de responder.</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>La dirección IP no es válida: cada uno de sus cuatro números va de 0 a 255.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>Detenido tras %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>Se detuvo la exploración: no se leyó nada.</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>Nivel propuesto</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>No disponible mientras la impresora funciona con la emulación de recibos: cámbiela a emulación de etiquetas (Configuración de usuario, Emulación) para usar esta herramienta.</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>No hay salida de audio para reproducir la voz. «Guardar en archivo» sigue creando el clip.</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>No se pudo iniciar el motor de voz (espeak-ng).</translation>
    </message>
</context>
</TS>
