<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Échec de l'initialisation des sockets Windows.</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>Impossible d'ouvrir le fichier !</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>Erreur de port ! Vérifiez le port de l'imprimante et reconnectez-vous, s'il vous plaît.</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>Échec de la lecture des données d'état !</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>Cette commande ne s'applique qu'à l'interface série !</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>Le téléchargement du fichier PCX est terminé.</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>Veuillez sélectionner des fichiers PCX !</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>Lecture des informations de l'imprimante réussie.</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>Échec de la lecture des informations de l'imprimante.</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>Aucun fichier d'enregistrement sélectionné</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>Aucun fichier à charger sélectionné</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>Impossible d'ouvrir le port ! Vérifiez l'imprimante et le câble.</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>Port ouvert avec succès.</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>Paramètres de communication définis avec succès</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>Veuillez éteindre puis rallumer l'imprimante</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>Échec du réglage de la communication série</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>La valeur du bloc de début est incorrecte !</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>La valeur du bloc de fin est incorrecte !</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>Commande ^cp</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>Commande ^cu</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>Commande ^ee</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>Commande CPS</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>Le téléchargement du fichier est terminé.</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>Veuillez sélectionner un fichier !</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>Texte;Numérique;Binaire</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>En haut à gauche;Centre</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>Aucun;Gras</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>Aucun;Inversé</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>Aucun;Italique</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>Droite;Centre;Gauche</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>De gauche à droite;De droite à gauche</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>Aucune;Paire;Impaire</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>Logiciel;Matériel</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>Le numéro de série USB doit comporter 13 chiffres</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>Numéro de série USB défini avec succès</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>Le numéro de série USB doit comporter 16 chiffres</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>Données anormales reçues.
Veuillez reconnecter l'imprimante.</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>Aucun port disponible</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>Enregistrement en fichier PRN terminé.</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>Veuillez sélectionner un fichier PCX ou PRN !</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>Veuillez sélectionner la bonne police !</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>Veuillez sélectionner la police à supprimer !</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>Veuillez sélectionner la police à imprimer en test !</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>Veuillez sélectionner le fichier !</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>Veuillez sélectionner l'image à supprimer !</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>Chinois - simplifié;Chinois - traditionnel;Anglais;Français;Allemand;Hongrois;Italien;Japonais;Coréen;Polonais;Russe;Espagnol;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>Historique d'impression d'étiquettes</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>Historique permanent des étiquettes</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>Réinit. stat. étiquettes</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>mètre</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>fois</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>États-Unis;France;Allemagne;Royaume-Uni;Danemark I;Suède;Italie;Espagne I;Japon;Norvège;Danemark II;Espagne II;Amérique latine;Corée;Slovénie/Croatie;Chine</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>Nom du stockage</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>Taille du fichier (Ko)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>Capot ouvert;Papier épuisé;Surchauffe de la tête;Erreur du massicot;Bip;Alarme</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>Le fichier est trop volumineux.
Veuillez choisir un fichier de moins de 2 Mo.</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>Nom non valide.
Veuillez saisir de 1 à 8 caractères alphanumériques.</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>L'image étant trop grande, elle a été réduite à la taille maximale.
Les proportions peuvent être différentes.</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>Aucun;Diffusion d'erreur;Tramage ordonné;Matrice 4x4;Matrice 8x8</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>Le fichier est trop volumineux pour être enregistré.</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>Taille téléchargeable : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>Le nom de fichier ci-dessous existe déjà dans le stockage.</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP Comparaison numérique;SSP Saisie de clé</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>Classique;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>Homme;Femme</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>Veuillez saisir le texte.</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>Échec de la conversion TTS !</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>Conversion TTS réussie.
Voulez-vous fermer cette boîte de dialogue et charger le fichier TTS pour le téléchargement ?</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>Des données anormales ont été détectées.</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>Veuillez redémarrer l'imprimante, patienter un moment, puis relire le stockage.</translation>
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
        <translation>La fonction Supprimer tous les fichiers BAS supprime tous les fichiers BAS du stockage sélectionné.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>L'opération a été annulée.</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>Nom du fichier BAS</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>Les noms de fichiers BAS peuvent comporter jusqu'à 20 caractères, sans l'extension ".BAS" (4 caractères).</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>Longueur du nom de fichier BAS actuel (sans ".BAS") :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>Le nom du fichier BAS doit comporter au moins 1 caractère hors espaces.</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>Ce nom n'est pas valide.</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>La table des caractères de la police ci-dessous va être imprimée.
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>Nom de la police : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
Plage de codes :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>Le chemin de fichier ci-dessous existe déjà dans la liste n°</translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>La liste des fichiers cibles est vide.</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>Le fichier suivant n'a pas pu être ouvert, l'opération a été interrompue.</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>La fusion des fichiers est terminée.</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>Échec de lecture des données du capteur !</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>Sélectionnez le niveau de détection.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>Type d'interface</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallèle</translation>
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
        <translation>Débit</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits d'arrêt</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Contrôle de flux</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Numéro de port</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>Q U I T T E R</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Paramètres utilisateur</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>Outil imprimante</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>Configurer l'imprimante</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>Configurer la qualité d'impression</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>Gestion de l'étalonnage</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>Téléchargement de fichiers PCX</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Convertisseur d'images</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>Convertisseur TTF</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>Téléchargement de fichiers BAS</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>Outil de communication</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>Outil de test TAGO</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>Définir la configuration</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>Écrire/Lire</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>Connecté : %1 sur %2</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>Gestion des paramètres utilisateur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>Enregistrer le profil…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>Appliquer un profil…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>Appliquer un profil</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>Le profil a été enregistré.</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>Le profil n'a pas été enregistré :</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>Le profil n'a pas été appliqué :</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>L'imprimante a déjà les réglages du profil.</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>Écrire ces réglages dans l'imprimante ?</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>Le profil a été appliqué.</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>L'imprimante n'a pas accepté ces réglages :</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>Téléchargement MP3</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Émulation</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>Impression &amp;&amp; page        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>Infos matériel</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>Infos imprimante</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>Lire depuis l'imprimante</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>Envoyer à l'imprimante</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>Paramètres d'étiquette</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>Vitesse et densité</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>Largeur d'étiquette</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>Hauteur d'étiquette</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>Vitesse (po/s) :</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>Densité :</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>Mode d'impression :</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>Type de support :</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>Réglage du détachement</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>Décalage d'impression</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>UNITÉ :</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>points</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>De haut en bas</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>De bas en haut</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfert thermique</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Thermique direct</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>Détection d'espace</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>Détection de marque</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>Gestion du support</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>Options d'avance</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>Recul</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Image miroir</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>Détachement</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>Massicot</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>Décollage</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>Avance à l'étiquette suivante</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>Étalonner le support</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>Définir la longueur d'étiquette</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>Pas d'avance</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>Pas de recul</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Réglage par défaut</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>Avant l'impression</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>Après l'impression</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Toutes les</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>étiquette(s)</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>Délai d'arrêt (1~90 min)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>Économie d'énergie</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>Délai d'économie d'énergie (10~255 s)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (Ticket);TAGO (Étiquette)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>Si vous passez à l'émulation KVX/POS, vous ne pourrez plus modifier les réglages de l'imprimante avec cet utilitaire.
Voulez-vous la changer ?</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>L'émulation a été changée.</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>Après le redémarrage de l'imprimante, vous pourrez modifier ses réglages avec Tessaly POS Tool.</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>Page de codes par défaut  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>Jeu de caractères international par défaut (ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>Verrouillage :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>Nom du modèle :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>Type de modèle :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>Température de la tête :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>Historique d'avance du moteur :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>Historique permanent du moteur :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>Historique de chauffe de la tête :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>Historique permanent de la tête :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>Historique du massicot :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>Historique permanent du massicot :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>Émulation :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>Réinit. stat. moteur</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>Réinit. stat. tête</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>Réinit. stat. massicot</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>Numéro de série USB</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>DÉFINIR</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>Téléchargement de fichier BAS (*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>Informations sur le fichier BAS</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>Suppression BAS</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>Exécution ZB</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0 octet</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>Nom BAS :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>Nom BAS</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>Télécharger vers &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>Imprimer les infos BAS</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>Lire les infos BAS de &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>Nom du fichier BAS :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>Supprimer BAS</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>Supprimer tous les BAS</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>Mémoire :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>Démarrer ZB</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>Arrêter ZB</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>Fusionner des fichiers</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>Fusion de fichiers</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>Choisir
un dossier</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>Fenêtre de communication</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>Données de commande à envoyer</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>Copier (Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>Couper (Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Coller (Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>Remplacer (Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>Données reçues de l'imprimante</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Type de données</translation>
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
        <translation>Imprimer les codes</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Remplacer tout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>Page de codes sur 2 octets</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>Table de codes :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>Bloc de début :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>Bloc de fin :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>Zone de blocs :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>Imprimer les codes de tous les blocs</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>Police bitmap</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>Police vectorielle</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>Nom de la police bitmap : </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>Largeur de la police vectorielle :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>Hauteur de la police vectorielle :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>Imprimer les caractères</translation>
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
        <translation>A1 à F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>A1 à E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>81 à EE, FA à FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>Vérifier la valeur du capteur</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>Longueur d'étiquette</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>Type de détection</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>Niveau de détection</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>Enregistrer l'étalonnage</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>Annuler l'étalonnage</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>Valeur médiane d'espace</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>Nombre d'espaces</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>La longueur d'étiquette doit être de 1 à 999 mm.</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>Étalonnage fin</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>Niveau détaillé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>Étalonnage manuel</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>Réglage de la communication série</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>Longueur des données :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>Bit d'arrêt :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Réglage de la communication Bluetooth</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>Dongle USB</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Mode 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>Adresse MAC :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>Nom de l'appareil :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>Chiffrement :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Mode de connexion :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>Rôle :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>Mode d'appairage :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>Code PIN :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>Réglage par défaut</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>Régler l'horloge</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>Régler l'horloge sur celle de l'ordinateur</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>Régler l'horloge sur :</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>Chemin du fichier :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>TTS (synthèse vocale)</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>Impossible de retrouver le chemin du dernier fichier.</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>Imprimer des étiquettes d'essai et choisir la vitesse et la densité</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>Choisir manuellement la vitesse et la densité</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>Enregistrer les réglages dans un fichier</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>Imprimer des étiquettes d'essai</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>Nombre d'étiquettes à imprimer :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>Densité :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>Identifiant d'étiquette</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1 po/s</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>Outils imprimante</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>Liste des objets</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>Étalonner le support</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Réglages d'usine</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>Passer en mode diagnostic</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>Quitter le mode diagnostic</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>Non pris en charge par une connexion Ethernet.</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>Largeur (pixels)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>Hauteur (pixels)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nom de l'image</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>Espace libre (Ko)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>Lire les mémoires</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>Impression test</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Supprimer l'image</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>Supprimer toutes les images</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informations images</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>Rappeler l'image</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>Visionneuse d'images</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>Tramage : </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>Diffusion d'erreur</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>Tramage ordonné</translation>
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
        <translation>Accès</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>Mot de passe
d'accès</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Étalonnage automatique</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>Échec de l'étalonnage automatique</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>Étalonnage automatique réussi</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>Impossible de lire les caractéristiques RFID.</translation>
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
        <translation>Données</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>Données EPC :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>Mémoire
EPC</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>Échec de la lecture du réglage RFID</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>Lecture du réglage RFID réussie</translation>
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
        <translation>Saisissez une valeur hexadécimale. (ex. : 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>Insérer dans l'étiquette</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>Position du transpondeur non valide.
Plage de réglage : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>Valeur non valide !
Vérifiez le numéro du bloc de début et le nombre d'octets.</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>Mot de passe
Kill</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>Données de verrouillage</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>Données de verrouillage</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>Commande de verrouillage</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>Nombre d'octets</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>Nombre d'étiquettes</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>Nombre d'octets</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>Nombre de tentatives</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>Type de sortie</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>Ouvrir la fenêtre de lecture RFID</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>Configuration RFID</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>Lecture RFID</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>Écriture RFID</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>Mot de passe RFID</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>Sécurité RFID</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>Désactivation RFID</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>Désactiver le tag (il ne répond plus).</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>Échec de la lecture des données</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>Lecture des données réussie</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>Réinitialiser les données</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>Définir les données</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>Échec de la définition du réglage RFID</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>Réglage RFID défini avec succès</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>Numéro du bloc de début</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>Mémoire
TID</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>Type de tag</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>Position du transpondeur</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Données utilisateur</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>Mémoire
utilisateur</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>Valeur d'accès non valide !</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>Valeur Kill non valide !</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>Puissance d'écriture</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>Échec de l'écriture des données</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>Écriture réussie</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>Échec de l'écriture de la commande de verrouillage</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>Échec de l'écriture de la commande de déverrouillage</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>Position basse de l'espace</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>Position haute de l'espace</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>Vérifier la longueur d'étiquette</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>Réglage d'impression</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>Réglage d'étiquette</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Type de support</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>Mode économie d'énergie</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>Délai d'économie d'énergie (2~255 s)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>Vérifier l'état de l'imprimante</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>État de l'imprimante</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>État de l'imprimante (série uniquement)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>Tester la commande ^CP</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>Tester la commande ^CU</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>Tester la commande ^ee</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>Tester la commande CPS</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>Longueur des données</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>Contrôle de parité</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>Choix de parité</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Sans parité</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>Par commutateur DIP</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>ID d'imprimante défini par l'utilisateur</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>Largeur du papier</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>Longueur du papier</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>Longueur de l'espace</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>Marge horizontale</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>Marge verticale</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>Densité d'impression</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>Strobe d'impression</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Vitesse d'impression</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>Détachement/Coupe</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>Position de détection d'espace</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>Largeur  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Longueur :</translation>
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
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>Marque noire</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>État OK</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>Papier épuisé</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>Capot ouvert</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>Massicot bloqué</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>Surchauffe de la tête</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>Erreur de détection d'espace</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>Fin du ruban</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>Étiquette en préparation</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>Étiquette en impression</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>Étiquette émise en pause</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>Bourrage papier</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>Surchauffe de la tête</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Erreur de syntaxe</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>Bordure dépassée</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>Erreur de code-barres</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>Erreur mémoire</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>Erreur RS-232</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Nom en double</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>Nom introuvable</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>Hors saisie de données</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>Tête relevée</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>Mode pause</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>Imprimante occupée</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indéfini</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>Massicot bloqué</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>Interruption illégale</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>Avance excessive</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>Détachement/Coupe: échec de la lecture</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>Tous les réglages utilisateur: réinitialisation réussie</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>Tous les réglages utilisateur: échec de la réinitialisation</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>Réglages série: lecture réussie</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>Réglages série: échec de la lecture</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>Veuillez fermer l'application et reconnecter l'imprimante</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>Version matérielle: 4 caractères au maximum.</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>Numéro de série USB: 16 caractères au maximum.</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>ID d'imprimante: 7 caractères au maximum.</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>Largeur du papier: réglage réussi</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>Largeur du papier: échec du réglage</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>Largeur du papier: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>Longueur du papier: réglage réussi</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>Longueur du papier: échec du réglage</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>Longueur du papier: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>Longueur de l'espace: réglage réussi</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>Longueur de l'espace: échec du réglage</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>Longueur de l'espace: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>Marge horizontale: réglage réussi</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>Marge horizontale: échec du réglage</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>Marge horizontale: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>Marge verticale: réglage réussi</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>Marge verticale: échec du réglage</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>Marge verticale: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>Densité d'impression: réglage réussi</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>Densité d'impression: échec du réglage</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>Densité d'impression: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>Strobe d'impression: réglage réussi</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>Strobe d'impression: échec du réglage</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>Strobe d'impression: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>Vitesse d'impression: réglage réussi</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>Vitesse d'impression: échec du réglage</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>Vitesse d'impression: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>Décalage d'impression: réglage réussi</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>Décalage d'impression: échec du réglage</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>Décalage d'impression: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>Position de détection d'espace: réglage réussi</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>Position de détection d'espace: échec du réglage</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>Position de détection d'espace: échec de la lecture</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>Détachement/Coupe: réglage réussi</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>Détachement/Coupe: échec du réglage</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>Version matérielle: réglage réussi</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>Version matérielle: échec du réglage</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>Version matérielle: réinitialisation réussie</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>Version matérielle: échec de la réinitialisation</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>Numéro de série USB: réglage réussi</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>Numéro de série USB: échec du réglage</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>Numéro de série USB: réinitialisation réussie</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>Numéro de série USB: échec de la réinitialisation</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>ID d'imprimante: réglage réussi</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>ID d'imprimante: échec du réglage</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>ID d'imprimante: réinitialisation réussie</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>ID d'imprimante: échec de la réinitialisation</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>Version matérielle: vide</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>Numéro de série USB: vide</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>ID d'imprimante: vide</translation>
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
        <translation>TTS (synthèse vocale)</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>Texte à prononcer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>Choix du type de police</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>Choisissez le type de police à créer à partir d'une police TrueType :</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>Convertisseur TTF en police bitmap</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>Choisir une police</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>Page de codes</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>Crénage :</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>Largeur 
d'espace :</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>Nom d'enregistrement :</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>Imprimer la liste des polices</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>Modifier le texte d'essai</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>Nom de la police :</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>Imprimer le
texte d'essai</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>Imprimer tous
les caractères</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>À cette résolution, la taille de police maximale est de %1 pt.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>Ajustement horizontal</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>Testeur de commandes QMR(TAGO)</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>Commande QMR(TAGO)</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>Modules d'impression</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>Code 2 octets</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>Écriture et lecture RFID</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>Envoi multiple</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>Vitesse &amp;&amp; densité &amp;&amp; direction</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>Marge &amp;&amp; largeur &amp;&amp; longueur</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>Ligne &amp;&amp; cadre</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>Code-barres 1D</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>Code-barres 2D</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>Texte bitmap</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>Texte vectoriel</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Jeu de caractères</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>Commande code-barres 1D</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>Commande code-barres 2D</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>Commande ligne et cadre</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>Commande texte bitmap</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>Commande texte vectoriel</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>Copies à imprimer</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>Commande jeu de caractères</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>Conversion d'unités</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>Rechercher une police</translation>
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
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>Larg. barre étroite</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>Larg. barre large</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>Texte lisible</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>Zone de silence</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>Type de code-barres 2D :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>X début</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Y début</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>X fin</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Y fin</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>Lignes max.</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>Colonnes max.</translation>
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
        <translation>Compression</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>Larg. module</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Hauteur de barre</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>Taille de barre</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>Facteur H</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>Facteur V</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>Espace_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>Sens du texte</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>Jeu de caractères international</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>Sous 80H</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>Au-dessus de 80H</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>Test de toutes les tables de codes</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>pouces en mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>pouces en points</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>points en pouces</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>points en mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm en pouces</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm en points</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>Résolution : %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>Recherche de police</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>La plus proche</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>Proche &amp;&amp; arrondie</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>Imprimer pour comparer</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>Facteur X</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Facteur Y</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>Convertisseur TTF en police vectorielle</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>Polices en mémoire</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>À 100 %, un point imprimé occupe un pixel de l'écran</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 points à %3 dpi</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 exemplaires</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Rien à imprimer</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>%1 commandes non comprises</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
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
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>Danemark I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>Danemark II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>Espagne II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>Amérique latine</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Corée</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>Slovénie/Croatie</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>Un champ contient un caractère de contrôle (%1) qui terminerait la ligne de commande. Veuillez le retirer.</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>Rétablir tous les réglages de l'imprimante aux valeurs d'usine ?
Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>L'imprimante a repris les réglages d'usine.</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>La densité (%1) et la vitesse (%2) propres à l'imprimante ont été rétablies.</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>Le délai d'économie d'énergie va de 0 à 255 secondes.</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>Les autres valeurs n'ont pas été lues : l'imprimante ne répond plus.</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>L'adresse IP n'est pas valide : chacun de ses quatre nombres va de 0 à 255.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>Arrêté après %1 octets sur %2.</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>L'analyse a été arrêtée : rien n'a été lu.</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>Pics</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>Niveau proposé</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>Indisponible tant que l'imprimante fonctionne en émulation ticket : passez-la en émulation étiquette (Réglage utilisateur, Émulation) pour utiliser cet outil.</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>Aucune sortie audio n'est disponible pour lire la voix. « Enregistrer dans un fichier » crée tout de même le clip.</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>Le moteur de synthèse vocale (espeak-ng) n'a pas pu démarrer.</translation>
    </message>
</context>
</TS>
