<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>StringTable</name>
    <message>
        <source>Version</source>
        <comment>102</comment>
        <translation>버전</translation>
    </message>
    <message>
        <source>Windows sockets initialization failed.</source>
        <comment>103</comment>
        <translation>Windows 소켓 초기화에 실패했습니다.</translation>
    </message>
    <message>
        <source>Can't open file!</source>
        <comment>107</comment>
        <translation>파일을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Port error! Check printer's port and retry to connect, please.</source>
        <comment>111</comment>
        <translation>포트 오류! 프린터 포트를 확인하고 다시 연결해 주세요.</translation>
    </message>
    <message>
        <source>Status Data Read Fail!</source>
        <comment>112</comment>
        <translation>상태 데이터를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>This Command is applied in Serial Interface only!</source>
        <comment>113</comment>
        <translation>이 명령은 시리얼 인터페이스에서만 적용됩니다!</translation>
    </message>
    <message>
        <source>PCX file download is completed.</source>
        <comment>146</comment>
        <translation>PCX 파일 다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Please, Select PCX files!</source>
        <comment>147</comment>
        <translation>PCX 파일을 선택해 주세요!</translation>
    </message>
    <message>
        <source>Get printer information is successful.</source>
        <comment>151</comment>
        <translation>프린터 정보를 가져왔습니다.</translation>
    </message>
    <message>
        <source>Get printer information is failed.</source>
        <comment>152</comment>
        <translation>프린터 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Don't select save file</source>
        <comment>214</comment>
        <translation>저장할 파일을 선택하지 않았습니다</translation>
    </message>
    <message>
        <source>Don't select load file</source>
        <comment>215</comment>
        <translation>불러올 파일을 선택하지 않았습니다</translation>
    </message>
    <message>
        <source>Cannot open port! Please check printer and cable.</source>
        <comment>216</comment>
        <translation>포트를 열 수 없습니다! 프린터와 케이블을 확인해 주세요.</translation>
    </message>
    <message>
        <source>Success open port.</source>
        <comment>217</comment>
        <translation>포트를 열었습니다.</translation>
    </message>
    <message>
        <source>Set communication status is successful</source>
        <comment>222</comment>
        <translation>통신 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Please, turn off the printer and turn on the printer</source>
        <comment>223</comment>
        <translation>프린터 전원을 껐다가 다시 켜 주세요</translation>
    </message>
    <message>
        <source>Set serial communication status is failed</source>
        <comment>225</comment>
        <translation>시리얼 통신 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Start Block value is wrong!</source>
        <comment>229</comment>
        <translation>시작 블록 값이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>End Block value is wrong!</source>
        <comment>230</comment>
        <translation>끝 블록 값이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>^cp Command</source>
        <comment>233</comment>
        <translation>^cp 명령</translation>
    </message>
    <message>
        <source>^cu Command</source>
        <comment>234</comment>
        <translation>^cu 명령</translation>
    </message>
    <message>
        <source>^ee Command</source>
        <comment>235</comment>
        <translation>^ee 명령</translation>
    </message>
    <message>
        <source>CPS Command</source>
        <comment>236</comment>
        <translation>CPS 명령</translation>
    </message>
    <message>
        <source>File download is completed.</source>
        <comment>237</comment>
        <translation>파일 다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Please, select a file!</source>
        <comment>238</comment>
        <translation>파일을 선택해 주세요!</translation>
    </message>
    <message>
        <source>Text;Numeric;Binary</source>
        <comment>257</comment>
        <translation>텍스트;숫자;바이너리</translation>
    </message>
    <message>
        <source>Upper Left;Center</source>
        <comment>258</comment>
        <translation>왼쪽 위;가운데</translation>
    </message>
    <message>
        <source>None;Bold</source>
        <comment>259</comment>
        <translation>없음;굵게</translation>
    </message>
    <message>
        <source>None;Reverse</source>
        <comment>260</comment>
        <translation>없음;반전</translation>
    </message>
    <message>
        <source>None;Italic</source>
        <comment>261</comment>
        <translation>없음;기울임</translation>
    </message>
    <message>
        <source>Right;Center;Left</source>
        <comment>262</comment>
        <translation>오른쪽;가운데;왼쪽</translation>
    </message>
    <message>
        <source>Left to Right;Right to Left</source>
        <comment>263</comment>
        <translation>왼쪽에서 오른쪽;오른쪽에서 왼쪽</translation>
    </message>
    <message>
        <source>9600;14400;19200;28800;38400;57600;115200</source>
        <comment>264</comment>
        <translation>9600;14400;19200;28800;38400;57600;115200</translation>
    </message>
    <message>
        <source>None;Even;Odd</source>
        <comment>266</comment>
        <translation>없음;짝수;홀수</translation>
    </message>
    <message>
        <source>1;2</source>
        <comment>267</comment>
        <translation>1;2</translation>
    </message>
    <message>
        <source>Software;Hardware</source>
        <comment>268</comment>
        <translation>소프트웨어;하드웨어</translation>
    </message>
    <message>
        <source>USB Serial Number must be 13 digit number</source>
        <comment>270</comment>
        <translation>USB 시리얼 번호는 13자리 숫자여야 합니다</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <comment>276</comment>
        <translation>USB 시리얼 번호를 설정했습니다</translation>
    </message>
    <message>
        <source>USB Serial Number must be 16 digit number</source>
        <comment>277</comment>
        <translation>USB 시리얼 번호는 16자리 숫자여야 합니다</translation>
    </message>
    <message>
        <source>Abnormal data received.
Please reconnect the printer.</source>
        <comment>279</comment>
        <translation>비정상 데이터를 받았습니다.
프린터를 다시 연결해 주세요.</translation>
    </message>
    <message>
        <source>No Available Ports</source>
        <comment>281</comment>
        <translation>사용 가능한 포트 없음</translation>
    </message>
    <message>
        <source>0˚;90˚;180˚;270˚</source>
        <comment>282</comment>
        <translation>0˚;90˚;180˚;270˚</translation>
    </message>
    <message>
        <source>Save as PRN file is completed.</source>
        <comment>283</comment>
        <translation>PRN 파일로 저장했습니다.</translation>
    </message>
    <message>
        <source>Please, Select PCX or PRN file!</source>
        <comment>284</comment>
        <translation>PCX 또는 PRN 파일을 선택해 주세요!</translation>
    </message>
    <message>
        <source>Please, Select the correct font!</source>
        <comment>285</comment>
        <translation>올바른 글꼴을 선택해 주세요!</translation>
    </message>
    <message>
        <source>Please, Select to remove font!</source>
        <comment>286</comment>
        <translation>삭제할 글꼴을 선택해 주세요!</translation>
    </message>
    <message>
        <source>Please, Select to test print font!</source>
        <comment>287</comment>
        <translation>테스트 인쇄할 글꼴을 선택해 주세요!</translation>
    </message>
    <message>
        <source>Please, Select to the file!</source>
        <comment>288</comment>
        <translation>파일을 선택해 주세요!</translation>
    </message>
    <message>
        <source>Please, Select to remove image!</source>
        <comment>290</comment>
        <translation>삭제할 이미지를 선택해 주세요!</translation>
    </message>
    <message>
        <source>Chinese - Simplified;Chinese - Traditional;English;French;German;Hungarian;Italian;Japanese;Korean;Polish;Russian;Spanish;</source>
        <comment>291</comment>
        <translation>중국어 - 간체;중국어 - 번체;영어;프랑스어;독일어;헝가리어;이탈리아어;일본어;한국어;폴란드어;러시아어;스페인어;</translation>
    </message>
    <message>
        <source>Label Print History</source>
        <comment>295</comment>
        <translation>라벨 인쇄 이력</translation>
    </message>
    <message>
        <source>Permanent Label History</source>
        <comment>296</comment>
        <translation>누적 라벨 이력</translation>
    </message>
    <message>
        <source>Init Label Stat</source>
        <comment>297</comment>
        <translation>라벨 통계 초기화</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>298</comment>
        <translation>미터</translation>
    </message>
    <message>
        <source>times</source>
        <comment>299</comment>
        <translation>회</translation>
    </message>
    <message>
        <source>PIN Code</source>
        <comment>300</comment>
        <translation>PIN 코드</translation>
    </message>
    <message>
        <source>SSP</source>
        <comment>301</comment>
        <translation>SSP</translation>
    </message>
    <message>
        <source>None</source>
        <comment>302</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>303</comment>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Software</source>
        <comment>304</comment>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</source>
        <comment>306</comment>
        <translation>PC437 (USA: Standard Europe);Katakana;PC850 (Multilingual);PC860 (Portugues);PC863 (Canadian-French);PC865 (Nordic);WPC1252 (Lantin 1);PC866 (Cyrillic #2);PC852 (Latin 2);PC858 (Euro);PC862 (Hebrew DOS code);PC864 (Arabic);WPC1253 (Greek);WPC1254 (Turkish);WPC1257 (Baltic);Farsi;WPC1251 (Cyrillic);PC737 (Greek);PC775 (Baltic);WPC1255 (Hebrew);PC855 (Cyrillic);PC857 (Turkish);PC928 (Greek);WPC1256 (ARB);WPC1258 (Vietnam);Khmer (Cambodia);WPC1250 (Czech);TCVN-3 (Vietnamese 1);TCVN-3 (Vietnamese 2);VISCII (Vietnamese);CP874(Thai)</translation>
    </message>
    <message>
        <source>USA;France;Germany;UK;Denmark I;Sweden;Italy;Spain I;Japan;Norway;Denmark II;Spain II;Latin America;Korea;Slovenia/Croatia;China</source>
        <comment>307</comment>
        <translation>미국;프랑스;독일;영국;덴마크 I;스웨덴;이탈리아;스페인 I;일본;노르웨이;덴마크 II;스페인 II;중남미;한국;슬로베니아/크로아티아;중국</translation>
    </message>
    <message>
        <source>Storage Name</source>
        <comment>308</comment>
        <translation>저장소 이름</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>309</comment>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File Size(KB)</source>
        <comment>310</comment>
        <translation>파일 크기(KB)</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>311</comment>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>312</comment>
        <translation>사용</translation>
    </message>
    <message>
        <source>Cover Open;Paper Empty;TPH Overheat;Auto Cutter Error;Beep Sound;Alarm Sound</source>
        <comment>314</comment>
        <translation>커버 열림;용지 없음;헤드 과열;커터 오류;비프음;경보음</translation>
    </message>
    <message>
        <source>The file size is too large.
Please select a file less than 2MB.</source>
        <comment>315</comment>
        <translation>파일 크기가 너무 큽니다.
2MB 미만의 파일을 선택해 주세요.</translation>
    </message>
    <message>
        <source>Invalid name.
Please, Input 1 to 8 alphanumeric characters.</source>
        <comment>321</comment>
        <translation>잘못된 이름입니다.
영문자와 숫자 1~8자를 입력해 주세요.</translation>
    </message>
    <message>
        <source>As image size too big, the image resized to maximum size.
Aspect ratio might be different.</source>
        <comment>322</comment>
        <translation>이미지가 너무 커서 최대 크기로 줄였습니다.
가로세로 비율이 달라질 수 있습니다.</translation>
    </message>
    <message>
        <source>None;Error Diffusion;Ordered Dither;4x4 Matrix;8x8 Matrix</source>
        <comment>323</comment>
        <translation>없음;오차 확산;정렬 디더;4x4 행렬;8x8 행렬</translation>
    </message>
    <message>
        <source>The file size is too large to save.</source>
        <comment>324</comment>
        <translation>파일 크기가 너무 커서 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file size : </source>
        <comment>325</comment>
        <translation>파일 크기 : </translation>
    </message>
    <message>
        <source>Downloadable file size : </source>
        <comment>326</comment>
        <translation>다운로드 가능한 크기 : </translation>
    </message>
    <message>
        <source>Below file name already exists in the storage.</source>
        <comment>327</comment>
        <translation>아래 파일 이름이 저장소에 이미 있습니다.</translation>
    </message>
    <message>
        <source>File name : </source>
        <comment>328</comment>
        <translation>파일 이름 : </translation>
    </message>
    <message>
        <source>Do you want overwrite?</source>
        <comment>329</comment>
        <translation>덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>PIN;SSP Just Works;SSP Numeric Comparison;SSP Passkey Entry</source>
        <comment>330</comment>
        <translation>PIN;SSP Just Works;SSP 숫자 비교;SSP 패스키 입력</translation>
    </message>
    <message>
        <source>Classic;BLE</source>
        <comment>331</comment>
        <translation>클래식;BLE</translation>
    </message>
    <message>
        <source>Male;Female</source>
        <comment>333</comment>
        <translation>남성;여성</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>334</comment>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Please enter the text.</source>
        <comment>335</comment>
        <translation>텍스트를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Fail to convert TTS!</source>
        <comment>336</comment>
        <translation>TTS 변환에 실패했습니다!</translation>
    </message>
    <message>
        <source>Success to convert TTS.
Do you want close this dialog and load TTS file for download?</source>
        <comment>337</comment>
        <translation>TTS 변환에 성공했습니다.
이 창을 닫고 TTS 파일을 다운로드용으로 불러오시겠습니까?</translation>
    </message>
    <message>
        <source> °C</source>
        <comment>341</comment>
        <translation> °C</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>342</comment>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Abnormal data has been detected.</source>
        <comment>343</comment>
        <translation>비정상 데이터가 감지되었습니다.</translation>
    </message>
    <message>
        <source>Please reboot the printer and wait for a while, and then try to read storage again.</source>
        <comment>344</comment>
        <translation>프린터를 다시 시작하고 잠시 기다린 후 저장소를 다시 읽어 주세요.</translation>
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
        <translation>모든 BAS 파일 삭제 기능은 선택한 저장소의 모든 BAS 파일을 삭제합니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The job has been canceled.</source>
        <comment>347</comment>
        <translation>작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>BAS File Name</source>
        <comment>349</comment>
        <translation>BAS 파일 이름</translation>
    </message>
    <message>
        <source>BAS file names are allowed up to 20 characters, excluding the extension ".BAS" (4 characters).</source>
        <comment>350</comment>
        <translation>BAS 파일 이름은 확장자 ".BAS"(4자)를 제외하고 20자까지 허용됩니다.</translation>
    </message>
    <message>
        <source>Current BAS file name(excluding ".BAS") length :</source>
        <comment>351</comment>
        <translation>현재 BAS 파일 이름 길이(".BAS" 제외) :</translation>
    </message>
    <message>
        <source>The BAS file name must be at least 1 character excluding spaces.</source>
        <comment>352</comment>
        <translation>BAS 파일 이름에는 공백을 제외하고 1자 이상이 있어야 합니다.</translation>
    </message>
    <message>
        <source>This is an invalid name.</source>
        <comment>357</comment>
        <translation>잘못된 이름입니다.</translation>
    </message>
    <message>
        <source>The character chart of the font below will be printed.
</source>
        <comment>358</comment>
        <translation>아래 글꼴의 문자표를 인쇄합니다.
</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <comment>359</comment>
        <translation>글꼴 이름 : </translation>
    </message>
    <message>
        <source>
Code range :</source>
        <comment>360</comment>
        <translation>
코드 범위 :</translation>
    </message>
    <message>
        <source>The file path below is already in list #</source>
        <comment>361</comment>
        <translation>아래 파일 경로가 이미 목록에 있습니다. 번호 </translation>
    </message>
    <message>
        <source>The target file list is empty.</source>
        <comment>362</comment>
        <translation>대상 파일 목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The following file could not be opened and was aborted.</source>
        <comment>363</comment>
        <translation>다음 파일을 열 수 없어 작업을 중단했습니다.</translation>
    </message>
    <message>
        <source>File merging process is complete.</source>
        <comment>364</comment>
        <translation>파일 병합이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Sensing Data Read Fail!</source>
        <comment>5501</comment>
        <translation>센서 데이터 읽기 실패!</translation>
    </message>
    <message>
        <source>Select the Sensing Level.</source>
        <comment>5502</comment>
        <translation>센서 레벨을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Interface Type</source>
        <translation>인터페이스 종류</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>시리얼</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>병렬</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>이더넷</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>데이터 비트</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>패리티</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>흐름 제어</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>포트 번호</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>종 료</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Printer Tool</source>
        <translation>프린터 도구</translation>
    </message>
    <message>
        <source>RFID</source>
        <translation>RFID</translation>
    </message>
    <message>
        <source>Configure Printer Setting</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>Configure Print Quality</source>
        <translation>인쇄 품질 설정</translation>
    </message>
    <message>
        <source>Calibration Setting Manager</source>
        <translation>캘리브레이션 설정 관리</translation>
    </message>
    <message>
        <source>PCX File Downloader</source>
        <translation>PCX 파일 다운로더</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>이미지 변환기</translation>
    </message>
    <message>
        <source>TTF Converter</source>
        <translation>TTF 변환기</translation>
    </message>
    <message>
        <source>BAS File Downloader</source>
        <translation>BAS 파일 다운로더</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Communication Tool</source>
        <translation>통신 도구</translation>
    </message>
    <message>
        <source>TAGO Test Tool</source>
        <translation>TAGO 테스트 도구</translation>
    </message>
    <message>
        <source>Set Configuration</source>
        <translation>구성 설정</translation>
    </message>
    <message>
        <source>Write/Read</source>
        <translation>쓰기/읽기</translation>
    </message>
    <message>
        <source>Connected: %1 on %2</source>
        <translation>연결됨: %1 (%2)</translation>
    </message>
    <message>
        <source>User Setting Manager</source>
        <translation>사용자 설정 관리</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save Profile…</source>
        <translation>프로필 저장…</translation>
    </message>
    <message>
        <source>Apply Profile…</source>
        <translation>프로필 적용…</translation>
    </message>
    <message>
        <source>Apply Profile</source>
        <translation>프로필 적용</translation>
    </message>
    <message>
        <source>The profile was saved.</source>
        <translation>프로필을 저장했습니다.</translation>
    </message>
    <message>
        <source>The profile was not saved:</source>
        <translation>프로필을 저장하지 못했습니다:</translation>
    </message>
    <message>
        <source>The profile was not applied:</source>
        <translation>프로필을 적용하지 못했습니다:</translation>
    </message>
    <message>
        <source>The printer already holds the profile's settings.</source>
        <translation>프린터에 이미 프로필의 설정이 적용되어 있습니다.</translation>
    </message>
    <message>
        <source>Write these settings to the printer?</source>
        <translation>이 설정을 프린터에 기록하시겠습니까?</translation>
    </message>
    <message>
        <source>The profile was applied.</source>
        <translation>프로필을 적용했습니다.</translation>
    </message>
    <message>
        <source>The printer did not take these settings:</source>
        <translation>프린터가 다음 설정을 받아들이지 않았습니다:</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Real-Time Clock</source>
        <translation>실시간 시계</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>MP3 Download</source>
        <translation>MP3 다운로드</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>에뮬레이션</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Page        </source>
        <translation>인쇄 &amp;&amp; 페이지        </translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>Printer Info</source>
        <translation>프린터 정보</translation>
    </message>
    <message>
        <source>Get From Printer</source>
        <translation>프린터에서 읽기</translation>
    </message>
    <message>
        <source>Set to Printer</source>
        <translation>프린터에 설정</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Label Parameters</source>
        <translation>라벨 매개변수</translation>
    </message>
    <message>
        <source>Speed and Darkness</source>
        <translation>속도 및 농도</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>용지</translation>
    </message>
    <message>
        <source>Label Width</source>
        <translation>라벨 너비</translation>
    </message>
    <message>
        <source>Label Height</source>
        <translation>라벨 높이</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>인쇄 방향:</translation>
    </message>
    <message>
        <source>Speed (inch/s):</source>
        <translation>속도(인치/초):</translation>
    </message>
    <message>
        <source>Darkness:</source>
        <translation>농도:</translation>
    </message>
    <message>
        <source>Print Mode:</source>
        <translation>인쇄 방식:</translation>
    </message>
    <message>
        <source>Media Type:</source>
        <translation>용지 유형:</translation>
    </message>
    <message>
        <source>Tear off adjust</source>
        <translation>티어오프 조정</translation>
    </message>
    <message>
        <source>Print Offset</source>
        <translation>인쇄 오프셋</translation>
    </message>
    <message>
        <source>UNIT:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>도트</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Top to Bottom</source>
        <translation>위에서 아래로</translation>
    </message>
    <message>
        <source>Bottom to Top</source>
        <translation>아래에서 위로</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>열전사</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>감열</translation>
    </message>
    <message>
        <source>Web Sensing</source>
        <translation>갭 감지</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속 용지</translation>
    </message>
    <message>
        <source>Mark Sensing</source>
        <translation>마크 감지</translation>
    </message>
    <message>
        <source>Media Handling</source>
        <translation>용지 처리</translation>
    </message>
    <message>
        <source>Media feed options</source>
        <translation>용지 공급 옵션</translation>
    </message>
    <message>
        <source>Backfeed</source>
        <translation>역급지</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Tear Off</source>
        <translation>티어오프</translation>
    </message>
    <message>
        <source>Cutter</source>
        <translation>커터</translation>
    </message>
    <message>
        <source>Peel Off</source>
        <translation>필오프</translation>
    </message>
    <message>
        <source>Feed to Next Label</source>
        <translation>다음 라벨까지 급지</translation>
    </message>
    <message>
        <source>Calibrate Media</source>
        <translation>용지 캘리브레이션</translation>
    </message>
    <message>
        <source>Set Label Length</source>
        <translation>라벨 길이 설정</translation>
    </message>
    <message>
        <source>No feed</source>
        <translation>급지 안 함</translation>
    </message>
    <message>
        <source>No Backfeed</source>
        <translation>역급지 안 함</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Before printing</source>
        <translation>인쇄 전</translation>
    </message>
    <message>
        <source>After printing</source>
        <translation>인쇄 후</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>매</translation>
    </message>
    <message>
        <source>label(s)</source>
        <translation>장</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Power Off Time(1~90min)</source>
        <translation>전원 끄기 시간(1~90분)</translation>
    </message>
    <message>
        <source>Power Save</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Power Save Time(10~255sec)</source>
        <translation>절전 시간(10~255초)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1에서 %2 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>%1에서 %2 사이의 숫자를 입력하십시오.</translation>
    </message>
    <message>
        <source>KVX/POS (Receipt);TAGO (Label)</source>
        <translation>KVX/POS (영수증);TAGO (라벨)</translation>
    </message>
    <message>
        <source>If you change the emulation to KVX/POS, you can no longer change the printer's settings with this utility.
Would you like to change it?</source>
        <translation>에뮬레이션을 KVX/POS로 변경하면 이 유틸리티로 프린터 설정을 더 이상 변경할 수 없습니다.
변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Success to change emulation.</source>
        <translation>에뮬레이션을 변경했습니다.</translation>
    </message>
    <message>
        <source>After the printer reboot, you can change printer's settings with Tessaly POS Tool.</source>
        <translation>프린터를 다시 시작한 후에는 Tessaly POS Tool로 프린터 설정을 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Default CodePage  :</source>
        <translation>기본 코드 페이지  :</translation>
    </message>
    <message>
        <source>Default International Character Set(ICS) :</source>
        <translation>기본 국제 문자 집합(ICS) :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <translation>잠금 :</translation>
    </message>
    <message>
        <source>Model Name :</source>
        <translation>모델 이름 :</translation>
    </message>
    <message>
        <source>Model Type :</source>
        <translation>모델 유형 :</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <translation>펌웨어 버전 :</translation>
    </message>
    <message>
        <source>TPH Temperature :</source>
        <translation>헤드 온도 :</translation>
    </message>
    <message>
        <source>Motor Feeding History :</source>
        <translation>모터 급지 이력 :</translation>
    </message>
    <message>
        <source>Permanent Motor History :</source>
        <translation>누적 모터 이력 :</translation>
    </message>
    <message>
        <source>TPH Energizing History :</source>
        <translation>헤드 통전 이력 :</translation>
    </message>
    <message>
        <source>Permanent TPH History :</source>
        <translation>누적 헤드 이력 :</translation>
    </message>
    <message>
        <source>Auto-Cutter History :</source>
        <translation>자동 커터 이력 :</translation>
    </message>
    <message>
        <source>Permanent Cutter History :</source>
        <translation>누적 커터 이력 :</translation>
    </message>
    <message>
        <source>Emulation :</source>
        <translation>에뮬레이션 :</translation>
    </message>
    <message>
        <source>Init Motor Stat</source>
        <translation>모터 통계 초기화</translation>
    </message>
    <message>
        <source>Init TPH Stat</source>
        <translation>헤드 통계 초기화</translation>
    </message>
    <message>
        <source>Init Cutter Stat</source>
        <translation>커터 통계 초기화</translation>
    </message>
    <message>
        <source>USB Serial Number</source>
        <translation>USB 시리얼 번호</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>BAS File Download(*.BAS, *.bas)</source>
        <translation>BAS 파일 다운로드(*.BAS, *.bas)</translation>
    </message>
    <message>
        <source>BAS File Information</source>
        <translation>BAS 파일 정보</translation>
    </message>
    <message>
        <source>BAS Delete</source>
        <translation>BAS 삭제</translation>
    </message>
    <message>
        <source>ZB Execute</source>
        <translation>ZB 실행</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>파일 이름: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>0 Byte</source>
        <translation>0바이트</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>BAS Name :</source>
        <translation>BAS 이름 :</translation>
    </message>
    <message>
        <source>BAS Name</source>
        <translation>BAS 이름</translation>
    </message>
    <message>
        <source>Download to &gt;&gt;</source>
        <translation>다운로드 위치 &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS Information Print</source>
        <translation>BAS 정보 인쇄</translation>
    </message>
    <message>
        <source>Get BAS Information from &gt;&gt;</source>
        <translation>BAS 정보 읽을 위치 &gt;&gt;</translation>
    </message>
    <message>
        <source>BAS File Name :</source>
        <translation>BAS 파일 이름 :</translation>
    </message>
    <message>
        <source>Delete BAS</source>
        <translation>BAS 삭제</translation>
    </message>
    <message>
        <source>Delete All BAS</source>
        <translation>모든 BAS 삭제</translation>
    </message>
    <message>
        <source>Storage :</source>
        <translation>저장소 :</translation>
    </message>
    <message>
        <source>ZB Start</source>
        <translation>ZB 시작</translation>
    </message>
    <message>
        <source>ZB END</source>
        <translation>ZB 종료</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Merge Files</source>
        <translation>파일 병합</translation>
    </message>
    <message>
        <source>File Merge</source>
        <translation>파일 병합</translation>
    </message>
    <message>
        <source>Select
folder</source>
        <translation>폴더
선택</translation>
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
        <translation>초기화</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Communication Window</source>
        <translation>통신 창</translation>
    </message>
    <message>
        <source>Send command data</source>
        <translation>명령 데이터 보내기</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>데이터 지우기</translation>
    </message>
    <message>
        <source>Copy (Ctrl+C)</source>
        <translation>복사(Ctrl+C)</translation>
    </message>
    <message>
        <source>Cut (Ctrl+X)</source>
        <translation>잘라내기(Ctrl+X)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>붙여넣기(Ctrl+V)</translation>
    </message>
    <message>
        <source>Replace (Ctrl+H)</source>
        <translation>바꾸기(Ctrl+H)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Data received from the printer</source>
        <translation>프린터에서 받은 데이터</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>데이터 형식</translation>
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
        <translation>코드 인쇄</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>찾을 내용:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>바꿀 내용:</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>2 Byte Codepage</source>
        <translation>2바이트 코드 페이지</translation>
    </message>
    <message>
        <source>Code Table :</source>
        <translation>코드 표 :</translation>
    </message>
    <message>
        <source>Start Block :</source>
        <translation>시작 블록 :</translation>
    </message>
    <message>
        <source>End Block :</source>
        <translation>끝 블록 :</translation>
    </message>
    <message>
        <source>Block Area :</source>
        <translation>블록 범위 :</translation>
    </message>
    <message>
        <source>Print all block character code</source>
        <translation>모든 블록의 문자 코드 인쇄</translation>
    </message>
    <message>
        <source>Bitmap Font</source>
        <translation>비트맵 글꼴</translation>
    </message>
    <message>
        <source>Vector Font</source>
        <translation>벡터 글꼴</translation>
    </message>
    <message>
        <source>Bitmap Font Name: </source>
        <translation>비트맵 글꼴 이름: </translation>
    </message>
    <message>
        <source>Vector Font Width :</source>
        <translation>벡터 글꼴 너비 :</translation>
    </message>
    <message>
        <source>Vector Font Height :</source>
        <translation>벡터 글꼴 높이 :</translation>
    </message>
    <message>
        <source>Print Characters</source>
        <translation>문자 인쇄</translation>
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
        <translation>A1~F7</translation>
    </message>
    <message>
        <source>A1 to E8</source>
        <translation>A1~E8</translation>
    </message>
    <message>
        <source>81 to EE, FA to FC</source>
        <translation>81~EE, FA~FC</translation>
    </message>
    <message>
        <source>Check Sensing Value</source>
        <translation>센서 값 확인</translation>
    </message>
    <message>
        <source>Label Length</source>
        <translation>라벨 길이</translation>
    </message>
    <message>
        <source>Sensing Type</source>
        <translation>센서 유형</translation>
    </message>
    <message>
        <source>Sensing Level</source>
        <translation>센서 레벨</translation>
    </message>
    <message>
        <source>Save Calibration</source>
        <translation>캘리브레이션 저장</translation>
    </message>
    <message>
        <source>Cancel Calibration</source>
        <translation>캘리브레이션 취소</translation>
    </message>
    <message>
        <source>Middle Gap Value</source>
        <translation>갭 중간값</translation>
    </message>
    <message>
        <source>Gap Count</source>
        <translation>갭 개수</translation>
    </message>
    <message>
        <source>Label Length must be 1 to 999 mm.</source>
        <translation>라벨 길이는 1~999 mm이어야 합니다.</translation>
    </message>
    <message>
        <source>Calibration Extra</source>
        <translation>상세 캘리브레이션</translation>
    </message>
    <message>
        <source>Detail Level</source>
        <translation>상세 레벨</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>수동 캘리브레이션</translation>
    </message>
    <message>
        <source>Serial Communication Setting</source>
        <translation>시리얼 통신 설정</translation>
    </message>
    <message>
        <source>Baudrate :</source>
        <translation>전송 속도 :</translation>
    </message>
    <message>
        <source>Data Length :</source>
        <translation>데이터 길이 :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>패리티 :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>정지 비트 :</translation>
    </message>
    <message>
        <source>Protocol mode :</source>
        <translation>프로토콜 모드 :</translation>
    </message>
    <message>
        <source>Bluetooth Communication Setting</source>
        <translation>Bluetooth 통신 설정</translation>
    </message>
    <message>
        <source>USB Dongle Type</source>
        <translation>USB 동글 종류</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>모드 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>모드 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>모드 3</translation>
    </message>
    <message>
        <source>Mac Address :</source>
        <translation>MAC 주소 :</translation>
    </message>
    <message>
        <source>Device Name :</source>
        <translation>장치 이름 :</translation>
    </message>
    <message>
        <source>Encryption :</source>
        <translation>암호화 :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>연결 모드 :</translation>
    </message>
    <message>
        <source>Role Mode :</source>
        <translation>역할 :</translation>
    </message>
    <message>
        <source>Pairing Mode :</source>
        <translation>페어링 모드 :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN 코드 :</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Set Real Time Clock</source>
        <translation>실시간 시계 설정</translation>
    </message>
    <message>
        <source>Set Real Time Clock To Computers Clock</source>
        <translation>컴퓨터 시계에 맞추기</translation>
    </message>
    <message>
        <source>Set Real Time Clock To:</source>
        <translation>다음 시각으로 설정:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>File Path :</source>
        <translation>파일 경로 :</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>파일 이름 :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>파일 크기 :</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>분류 :</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>TTS(Text to Speech)</source>
        <translation>TTS(텍스트 음성 변환)</translation>
    </message>
    <message>
        <source>Fail to get last file path.</source>
        <translation>마지막 파일 경로를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Print sample labels and choose print Speed and Darkness</source>
        <translation>샘플 라벨을 인쇄하여 속도와 농도 선택</translation>
    </message>
    <message>
        <source>Manually select Speed and Darkness</source>
        <translation>속도와 농도를 직접 선택</translation>
    </message>
    <message>
        <source>Save settings to File</source>
        <translation>설정을 파일로 저장</translation>
    </message>
    <message>
        <source>Print Sample label(s)</source>
        <translation>샘플 라벨 인쇄</translation>
    </message>
    <message>
        <source>Number of labels to print :</source>
        <translation>인쇄할 라벨 수 :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>속도 :</translation>
    </message>
    <message>
        <source>Darkness :</source>
        <translation>농도 :</translation>
    </message>
    <message>
        <source>Label Identifier</source>
        <translation>라벨 식별자</translation>
    </message>
    <message>
        <source>%1 inch/s</source>
        <translation>%1인치/초</translation>
    </message>
    <message>
        <source>Printer Tools</source>
        <translation>프린터 도구</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>개체 목록</translation>
    </message>
    <message>
        <source>Calibrate media</source>
        <translation>용지 캘리브레이션</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Enter diagnostics mode</source>
        <translation>진단 모드 시작</translation>
    </message>
    <message>
        <source>Exit diagnostics mode</source>
        <translation>진단 모드 종료</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Not supported on Ethernet connection.</source>
        <translation>이더넷 연결에서는 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Width(Pixels)</source>
        <translation>너비(픽셀)</translation>
    </message>
    <message>
        <source>Height(Pixels)</source>
        <translation>높이(픽셀)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>디더링</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>이미지 이름</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>확장자</translation>
    </message>
    <message>
        <source>Free Space(KB)</source>
        <translation>여유 공간(KB)</translation>
    </message>
    <message>
        <source>Read Printer Storages</source>
        <translation>프린터 저장소 읽기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>테스트 인쇄</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>이미지 삭제</translation>
    </message>
    <message>
        <source>Delete All Images</source>
        <translation>모든 이미지 삭제</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>이미지 정보</translation>
    </message>
    <message>
        <source>Image Recall</source>
        <translation>이미지 호출</translation>
    </message>
    <message>
        <source>Image Viewer</source>
        <translation>이미지 뷰어</translation>
    </message>
    <message>
        <source>Dither : </source>
        <translation>디더링 : </translation>
    </message>
    <message>
        <source>Error Diffusion</source>
        <translation>오차 확산</translation>
    </message>
    <message>
        <source>Ordered Dither</source>
        <translation>순서 디더링</translation>
    </message>
    <message>
        <source>4x4 Matrix</source>
        <translation>4x4 행렬</translation>
    </message>
    <message>
        <source>8x8 Matrix</source>
        <translation>8x8 행렬</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>액세스</translation>
    </message>
    <message>
        <source>Access
Pass</source>
        <translation>액세스
암호</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>자동 캘리브레이션</translation>
    </message>
    <message>
        <source>Auto calibration is failed</source>
        <translation>자동 캘리브레이션에 실패했습니다</translation>
    </message>
    <message>
        <source>Auto calibration is successful</source>
        <translation>자동 캘리브레이션에 성공했습니다</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Cannot read RFID specification.</source>
        <translation>RFID 사양을 읽을 수 없습니다.</translation>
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
        <translation>데이터</translation>
    </message>
    <message>
        <source>EPC Data :</source>
        <translation>EPC 데이터 :</translation>
    </message>
    <message>
        <source>EPC
Memory</source>
        <translation>EPC
메모리</translation>
    </message>
    <message>
        <source>Get RFID setting is failed</source>
        <translation>RFID 설정 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Get RFID setting is successful</source>
        <translation>RFID 설정 읽기에 성공했습니다</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>Input hexadecimal value. (ex: 12.34.AB.CD)</source>
        <translation>16진수 값을 입력하십시오. (예: 12.34.AB.CD)</translation>
    </message>
    <message>
        <source>Insert to label</source>
        <translation>라벨에 삽입</translation>
    </message>
    <message>
        <source>Invalid transponder position.
Setting range : </source>
        <translation>트랜스폰더 위치가 잘못되었습니다.
설정 범위 : </translation>
    </message>
    <message>
        <source>Invalid value!
Please check StartBlockNumber and Number of bytes.</source>
        <translation>잘못된 값입니다!
시작 블록 번호와 바이트 수를 확인하십시오.</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>킬</translation>
    </message>
    <message>
        <source>Kill
Pass</source>
        <translation>킬
암호</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Lock-Command PayLoad</source>
        <translation>잠금 명령 페이로드</translation>
    </message>
    <message>
        <source>Lock-Command Payload</source>
        <translation>잠금 명령 페이로드</translation>
    </message>
    <message>
        <source>Lock-Command</source>
        <translation>잠금 명령</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>금속</translation>
    </message>
    <message>
        <source>Number of Byte</source>
        <translation>바이트 수</translation>
    </message>
    <message>
        <source>Number of Label</source>
        <translation>라벨 수</translation>
    </message>
    <message>
        <source>Number of bytes</source>
        <translation>바이트 수</translation>
    </message>
    <message>
        <source>Number of retry</source>
        <translation>재시도 횟수</translation>
    </message>
    <message>
        <source>Output Type</source>
        <translation>출력 유형</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Popup RFID Read Dialog</source>
        <translation>RFID 읽기 창 열기</translation>
    </message>
    <message>
        <source>RFID Configuration</source>
        <translation>RFID 구성</translation>
    </message>
    <message>
        <source>RFID Read</source>
        <translation>RFID 읽기</translation>
    </message>
    <message>
        <source>RFID Write</source>
        <translation>RFID 쓰기</translation>
    </message>
    <message>
        <source>RFID Password</source>
        <translation>RFID 암호</translation>
    </message>
    <message>
        <source>RFID Security</source>
        <translation>RFID 보안</translation>
    </message>
    <message>
        <source>RFID Kill</source>
        <translation>RFID 킬</translation>
    </message>
    <message>
        <source>Kill the tag (it answers no more).</source>
        <translation>태그를 비활성화합니다(더 이상 응답하지 않습니다).</translation>
    </message>
    <message>
        <source>Reading data is failed</source>
        <translation>데이터 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Reading data is successful</source>
        <translation>데이터 읽기에 성공했습니다</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>데이터 초기화</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Set Data</source>
        <translation>데이터 설정</translation>
    </message>
    <message>
        <source>Set RFID setting is failed</source>
        <translation>RFID 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Set RFID setting is successful</source>
        <translation>RFID 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Start Block Number</source>
        <translation>시작 블록 번호</translation>
    </message>
    <message>
        <source>TID
Memory</source>
        <translation>TID
메모리</translation>
    </message>
    <message>
        <source>Tag Type</source>
        <translation>태그 유형</translation>
    </message>
    <message>
        <source>Transponder Position</source>
        <translation>트랜스폰더 위치</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>사용자 데이터</translation>
    </message>
    <message>
        <source>User
Memory</source>
        <translation>사용자
메모리</translation>
    </message>
    <message>
        <source>Value of access is invalid!</source>
        <translation>액세스 값이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Value of kill is invalid!</source>
        <translation>킬 값이 잘못되었습니다!</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>Writing Power</source>
        <translation>쓰기 출력</translation>
    </message>
    <message>
        <source>Writing data is failed</source>
        <translation>데이터 쓰기에 실패했습니다</translation>
    </message>
    <message>
        <source>Writing is success</source>
        <translation>쓰기에 성공했습니다</translation>
    </message>
    <message>
        <source>Writing lock-command is failed</source>
        <translation>잠금 명령 쓰기에 실패했습니다</translation>
    </message>
    <message>
        <source>Writing unlock-command is failed</source>
        <translation>잠금 해제 명령 쓰기에 실패했습니다</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Lower Position of Gap</source>
        <translation>갭 아래쪽 위치</translation>
    </message>
    <message>
        <source>Upper Position of Gap</source>
        <translation>갭 위쪽 위치</translation>
    </message>
    <message>
        <source>Check Label Length</source>
        <translation>라벨 길이 확인</translation>
    </message>
    <message>
        <source>Printing Setting</source>
        <translation>인쇄 설정</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>농도</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Label Setting</source>
        <translation>라벨 설정</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>용지 유형</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Power Save Mode</source>
        <translation>절전 모드</translation>
    </message>
    <message>
        <source>Power Save Time(2~255sec)</source>
        <translation>절전 시간(2~255초)</translation>
    </message>
    <message>
        <source>Check Printer Status</source>
        <translation>프린터 상태 확인</translation>
    </message>
    <message>
        <source>Printer Status</source>
        <translation>프린터 상태</translation>
    </message>
    <message>
        <source>Printer Status(Only Serial)</source>
        <translation>프린터 상태(시리얼 전용)</translation>
    </message>
    <message>
        <source>^CP Command Test</source>
        <translation>^CP 명령 테스트</translation>
    </message>
    <message>
        <source>^CU Command Test</source>
        <translation>^CU 명령 테스트</translation>
    </message>
    <message>
        <source>^ee Command Test</source>
        <translation>^ee 명령 테스트</translation>
    </message>
    <message>
        <source>CPS Command Test</source>
        <translation>CPS 명령 테스트</translation>
    </message>
    <message>
        <source>Hand Shake</source>
        <translation>핸드셰이크</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>데이터 길이</translation>
    </message>
    <message>
        <source>Parity Check</source>
        <translation>패리티 검사</translation>
    </message>
    <message>
        <source>Parity Selection</source>
        <translation>패리티 선택</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>패리티 없음</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>짝수</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>홀수</translation>
    </message>
    <message>
        <source>By Dip Switch</source>
        <translation>딥 스위치</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>하드웨어 버전</translation>
    </message>
    <message>
        <source>User Defined Printer ID</source>
        <translation>사용자 정의 프린터 ID</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>용지 폭</translation>
    </message>
    <message>
        <source>Paper Length</source>
        <translation>용지 길이</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>갭 길이</translation>
    </message>
    <message>
        <source>Paper Horizontal Margin</source>
        <translation>용지 가로 여백</translation>
    </message>
    <message>
        <source>Paper Vertical Margin</source>
        <translation>용지 세로 여백</translation>
    </message>
    <message>
        <source>Print Density</source>
        <translation>인쇄 농도</translation>
    </message>
    <message>
        <source>Print Strobe</source>
        <translation>인쇄 스트로브</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>인쇄 속도</translation>
    </message>
    <message>
        <source>Tear-off/Cutting</source>
        <translation>티어오프/절단</translation>
    </message>
    <message>
        <source>Gap Detect Position</source>
        <translation>갭 감지 위치</translation>
    </message>
    <message>
        <source>Width  :</source>
        <translation>폭  :</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>길이 :</translation>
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
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>갭</translation>
    </message>
    <message>
        <source>BlackMark</source>
        <translation>블랙마크</translation>
    </message>
    <message>
        <source>Status OK</source>
        <translation>상태 정상</translation>
    </message>
    <message>
        <source>Paper Empty</source>
        <translation>용지 없음</translation>
    </message>
    <message>
        <source>Cover Open</source>
        <translation>커버 열림</translation>
    </message>
    <message>
        <source>Cutter jammed</source>
        <translation>커터 걸림</translation>
    </message>
    <message>
        <source>Thermal Head overheat</source>
        <translation>헤드 과열</translation>
    </message>
    <message>
        <source>Gap Detection Error</source>
        <translation>갭 감지 오류</translation>
    </message>
    <message>
        <source>Ribbon End Error</source>
        <translation>리본 끝</translation>
    </message>
    <message>
        <source>On Building label</source>
        <translation>라벨 생성 중</translation>
    </message>
    <message>
        <source>On Printing label</source>
        <translation>라벨 인쇄 중</translation>
    </message>
    <message>
        <source>Issued label is paused</source>
        <translation>발행 라벨 일시 정지</translation>
    </message>
    <message>
        <source>Paper Jam</source>
        <translation>용지 걸림</translation>
    </message>
    <message>
        <source>TPH overheat</source>
        <translation>헤드 과열</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>오류 없음</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>구문 오류</translation>
    </message>
    <message>
        <source>Exceeded Border</source>
        <translation>경계 초과</translation>
    </message>
    <message>
        <source>BarCode Error</source>
        <translation>바코드 오류</translation>
    </message>
    <message>
        <source>Insufficient Mem</source>
        <translation>메모리 부족</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>메모리 오류</translation>
    </message>
    <message>
        <source>RS-232 Error</source>
        <translation>RS-232 오류</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>이름 중복</translation>
    </message>
    <message>
        <source>Name Not Found</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>Not in Data Entry</source>
        <translation>데이터 입력 중 아님</translation>
    </message>
    <message>
        <source>Print Head Up</source>
        <translation>헤드 열림</translation>
    </message>
    <message>
        <source>Pause Mode</source>
        <translation>일시 정지 모드</translation>
    </message>
    <message>
        <source>Printer Busy</source>
        <translation>프린터 사용 중</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Cutter Jammed</source>
        <translation>커터 걸림</translation>
    </message>
    <message>
        <source>Auto Sense</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Illegal Interrupt</source>
        <translation>잘못된 인터럽트</translation>
    </message>
    <message>
        <source>Excessive Feeding</source>
        <translation>과도한 급지</translation>
    </message>
    <message>
        <source>Getting tear-off/cutting position is failed</source>
        <translation>티어오프/절단 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Initialize all user setting data is successful</source>
        <translation>모든 사용자 설정 초기화에 성공했습니다</translation>
    </message>
    <message>
        <source>Initialize all user setting data is failed</source>
        <translation>모든 사용자 설정 초기화에 실패했습니다</translation>
    </message>
    <message>
        <source>Get serial communication status is successful</source>
        <translation>시리얼 설정 읽기에 성공했습니다</translation>
    </message>
    <message>
        <source>Get serial communication status is failed</source>
        <translation>시리얼 설정 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Please, close application and re-connect printer</source>
        <translation>프로그램을 닫고 프린터를 다시 연결하십시오</translation>
    </message>
    <message>
        <source>Hardware version string can't be more than 4 characters.</source>
        <translation>하드웨어 버전은 최대 4자입니다.</translation>
    </message>
    <message>
        <source>Serial number string can't be more than 16 characters.</source>
        <translation>USB 시리얼 번호는 최대 16자입니다.</translation>
    </message>
    <message>
        <source>Printer ID string can't be more than 7 character.</source>
        <translation>프린터 ID는 최대 7자입니다.</translation>
    </message>
    <message>
        <source>Setting paper width is successful</source>
        <translation>용지 폭 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting paper width is failed</source>
        <translation>용지 폭 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting paper width is failed</source>
        <translation>용지 폭 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting paper length is successful</source>
        <translation>용지 길이 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting paper length is failed</source>
        <translation>용지 길이 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting paper length is failed</source>
        <translation>용지 길이 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting gap length is successful</source>
        <translation>갭 길이 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting gap length is failed</source>
        <translation>갭 길이 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting gap length is failed</source>
        <translation>갭 길이 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is successful</source>
        <translation>용지 가로 여백 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting paper horizontal margin is failed</source>
        <translation>용지 가로 여백 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting paper horizontal margin is failed</source>
        <translation>용지 가로 여백 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is successful</source>
        <translation>용지 세로 여백 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting paper vertical margin is failed</source>
        <translation>용지 세로 여백 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting paper vertical margin is failed</source>
        <translation>용지 세로 여백 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting print density is successful</source>
        <translation>인쇄 농도 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting print density is failed</source>
        <translation>인쇄 농도 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting print density is failed</source>
        <translation>인쇄 농도 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting strobe is successful</source>
        <translation>인쇄 스트로브 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting strobe is failed</source>
        <translation>인쇄 스트로브 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting strobe is failed</source>
        <translation>인쇄 스트로브 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting speed is successful</source>
        <translation>인쇄 속도 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting speed is failed</source>
        <translation>인쇄 속도 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting speed is failed</source>
        <translation>인쇄 속도 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting offset is successful</source>
        <translation>인쇄 오프셋 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting offset is failed</source>
        <translation>인쇄 오프셋 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting offset is failed</source>
        <translation>인쇄 오프셋 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting gap detect position is successful</source>
        <translation>갭 감지 위치 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting gap detect position is failed</source>
        <translation>갭 감지 위치 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Getting gap detect position is failed</source>
        <translation>갭 감지 위치 읽기에 실패했습니다</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is successful</source>
        <translation>티어오프/절단 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting Tear-Off/Cutting position is failed</source>
        <translation>티어오프/절단 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Set hardware version is successful</source>
        <translation>하드웨어 버전 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Set hardware version is failed</source>
        <translation>하드웨어 버전 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Initialize hardware version is successful</source>
        <translation>하드웨어 버전 초기화에 성공했습니다</translation>
    </message>
    <message>
        <source>Initialize hardware version is failed</source>
        <translation>하드웨어 버전 초기화에 실패했습니다</translation>
    </message>
    <message>
        <source>Set USB serial number is successful</source>
        <translation>USB 시리얼 번호 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Set USB serial number is failed</source>
        <translation>USB 시리얼 번호 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Initialize USB serial number is successful</source>
        <translation>USB 시리얼 번호 초기화에 성공했습니다</translation>
    </message>
    <message>
        <source>Initialize USB serial number is failed</source>
        <translation>USB 시리얼 번호 초기화에 실패했습니다</translation>
    </message>
    <message>
        <source>Set printer ID is successful</source>
        <translation>프린터 ID 설정에 성공했습니다</translation>
    </message>
    <message>
        <source>Set printer ID is failed</source>
        <translation>프린터 ID 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Initialize printer ID is successful</source>
        <translation>프린터 ID 초기화에 성공했습니다</translation>
    </message>
    <message>
        <source>Initialize printer ID is failed</source>
        <translation>프린터 ID 초기화에 실패했습니다</translation>
    </message>
    <message>
        <source>H/W version is NULL</source>
        <translation>하드웨어 버전 값이 없습니다</translation>
    </message>
    <message>
        <source>Serial Number is NULL</source>
        <translation>USB 시리얼 번호 값이 없습니다</translation>
    </message>
    <message>
        <source>Printer ID is NULL</source>
        <translation>프린터 ID 값이 없습니다</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>TTS(Text To Speech)</source>
        <translation>TTS(텍스트 음성 변환)</translation>
    </message>
    <message>
        <source>Text to Speech</source>
        <translation>읽을 텍스트</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Font Type Select</source>
        <translation>글꼴 종류 선택</translation>
    </message>
    <message>
        <source>Choose the kind of font to make from a TrueType font:</source>
        <translation>TrueType 글꼴로 만들 글꼴 종류를 선택하십시오:</translation>
    </message>
    <message>
        <source>TTF to Bitmap Font Converter</source>
        <translation>TTF 비트맵 글꼴 변환기</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Open font dialogue</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Codepage</source>
        <translation>코드 페이지</translation>
    </message>
    <message>
        <source>Kerning:</source>
        <translation>커닝:</translation>
    </message>
    <message>
        <source>Space 
Width:</source>
        <translation>공백
너비:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Customized Size</source>
        <translation>사용자 지정 크기</translation>
    </message>
    <message>
        <source>Pt.</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>저장 이름:</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Print saved font list</source>
        <translation>저장된 글꼴 목록 인쇄</translation>
    </message>
    <message>
        <source>Edit test string</source>
        <translation>테스트 문자열 편집</translation>
    </message>
    <message>
        <source>Font Name:</source>
        <translation>글꼴 이름:</translation>
    </message>
    <message>
        <source>Print
test string</source>
        <translation>테스트 문자열
인쇄</translation>
    </message>
    <message>
        <source>Print
all character</source>
        <translation>모든 문자
인쇄</translation>
    </message>
    <message>
        <source>The largest font size at this resolution is %1 Pt.</source>
        <translation>이 해상도에서 가장 큰 글꼴 크기는 %1 Pt.입니다.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>point</source>
        <translation>포인트</translation>
    </message>
    <message>
        <source>Horizontal Adjustment</source>
        <translation>수평 조정</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>너비에 맞추기</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command Tester</source>
        <translation>QMR(TAGO) 명령 테스터</translation>
    </message>
    <message>
        <source>QMR(TAGO) Command</source>
        <translation>QMR(TAGO) 명령</translation>
    </message>
    <message>
        <source>Printing Module</source>
        <translation>인쇄 모듈</translation>
    </message>
    <message>
        <source>2Byte Code</source>
        <translation>2바이트 코드</translation>
    </message>
    <message>
        <source>RFID Write and Read</source>
        <translation>RFID 쓰기 및 읽기</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>비우기</translation>
    </message>
    <message>
        <source>Multi Send</source>
        <translation>다중 전송</translation>
    </message>
    <message>
        <source>Speed &amp;&amp; Density &amp;&amp; Direction</source>
        <translation>속도 &amp;&amp; 농도 &amp;&amp; 방향</translation>
    </message>
    <message>
        <source>Margin &amp;&amp; Width &amp;&amp; Length</source>
        <translation>여백 &amp;&amp; 너비 &amp;&amp; 길이</translation>
    </message>
    <message>
        <source>Line &amp;&amp; Box</source>
        <translation>선 &amp;&amp; 상자</translation>
    </message>
    <message>
        <source>1D Barcode</source>
        <translation>1D 바코드</translation>
    </message>
    <message>
        <source>2D Barcode</source>
        <translation>2D 바코드</translation>
    </message>
    <message>
        <source>Bitmap Text</source>
        <translation>비트맵 텍스트</translation>
    </message>
    <message>
        <source>Vector Text</source>
        <translation>벡터 텍스트</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>매수</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>문자 집합</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>1D Barcode Command</source>
        <translation>1D 바코드 명령</translation>
    </message>
    <message>
        <source>2D Barcode Command</source>
        <translation>2D 바코드 명령</translation>
    </message>
    <message>
        <source>Block Draw Command</source>
        <translation>블록 그리기 명령</translation>
    </message>
    <message>
        <source>Bitmap Text Command</source>
        <translation>비트맵 텍스트 명령</translation>
    </message>
    <message>
        <source>Vector Text Command</source>
        <translation>벡터 텍스트 명령</translation>
    </message>
    <message>
        <source>Printing Copies</source>
        <translation>인쇄 매수</translation>
    </message>
    <message>
        <source>Character Set Command</source>
        <translation>문자 집합 명령</translation>
    </message>
    <message>
        <source>Convert Unit</source>
        <translation>단위 변환</translation>
    </message>
    <message>
        <source>Find Font</source>
        <translation>글꼴 찾기</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>X 위치</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Y 위치</translation>
    </message>
    <message>
        <source>X Pos</source>
        <translation>X 위치</translation>
    </message>
    <message>
        <source>Y Pos</source>
        <translation>Y 위치</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>N-Bar W</source>
        <translation>좁은 바 너비</translation>
    </message>
    <message>
        <source>W-Bar W</source>
        <translation>넓은 바 너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>HRI</source>
        <translation>HRI</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Quiet-Zone</source>
        <translation>콰이어트 존</translation>
    </message>
    <message>
        <source>2D Barcode Type :</source>
        <translation>2D 바코드 유형 :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>시작 X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>시작 Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>끝 X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>끝 Y</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Max Row</source>
        <translation>최대 행</translation>
    </message>
    <message>
        <source>Max Col</source>
        <translation>최대 열</translation>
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
        <translation>압축</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>원점</translation>
    </message>
    <message>
        <source>Module W</source>
        <translation>모듈 너비</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>바 높이</translation>
    </message>
    <message>
        <source>Bar Size</source>
        <translation>바 크기</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>H Multi</source>
        <translation>가로 배율</translation>
    </message>
    <message>
        <source>V Multi</source>
        <translation>세로 배율</translation>
    </message>
    <message>
        <source>Space_R</source>
        <translation>간격_R</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Font Space</source>
        <translation>문자 간격</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Text Direction</source>
        <translation>텍스트 방향</translation>
    </message>
    <message>
        <source>International Character Set</source>
        <translation>국제 문자 집합</translation>
    </message>
    <message>
        <source>Under 80H</source>
        <translation>80H 미만</translation>
    </message>
    <message>
        <source>Over 80H</source>
        <translation>80H 이상</translation>
    </message>
    <message>
        <source>International</source>
        <translation>국제</translation>
    </message>
    <message>
        <source>All Code Table Test</source>
        <translation>전체 코드 표 테스트</translation>
    </message>
    <message>
        <source>inch to mm</source>
        <translation>인치→mm</translation>
    </message>
    <message>
        <source>inch to dots</source>
        <translation>인치→도트</translation>
    </message>
    <message>
        <source>dots to inch</source>
        <translation>도트→인치</translation>
    </message>
    <message>
        <source>dots to mm</source>
        <translation>도트→mm</translation>
    </message>
    <message>
        <source>mm to inch</source>
        <translation>mm→인치</translation>
    </message>
    <message>
        <source>mm to dots</source>
        <translation>mm→도트</translation>
    </message>
    <message>
        <source>Resolution: %1 dpi</source>
        <translation>해상도: %1 dpi</translation>
    </message>
    <message>
        <source>Font Finder</source>
        <translation>글꼴 찾기</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>높이 :</translation>
    </message>
    <message>
        <source>Most Similar</source>
        <translation>가장 유사</translation>
    </message>
    <message>
        <source>Similar &amp;&amp; Round</source>
        <translation>유사 &amp;&amp; 반올림</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Print for comparison</source>
        <translation>비교용 인쇄</translation>
    </message>
    <message>
        <source>X Multi</source>
        <translation>X 배율</translation>
    </message>
    <message>
        <source>Y Multi</source>
        <translation>Y 배율</translation>
    </message>
    <message>
        <source>TTF to Vector Font Converter</source>
        <translation>TTF 벡터 글꼴 변환기</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>글꼴 이름</translation>
    </message>
    <message>
        <source>Storage Font List</source>
        <translation>저장소 글꼴 목록</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>100% shows one printer dot as one screen pixel</source>
        <translation>100%에서는 프린터 도트 하나가 화면 픽셀 하나로 표시됩니다</translation>
    </message>
    <message>
        <source>%1 x %2 dots at %3 dpi</source>
        <translation>%1 x %2 도트(%3 dpi)</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1매</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>인쇄할 내용이 없습니다</translation>
    </message>
    <message>
        <source>%1 commands not understood</source>
        <translation>%1개 명령을 해석하지 못했습니다</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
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
        <translation>미국</translation>
    </message>
    <message>
        <source>France</source>
        <translation>프랑스</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>독일</translation>
    </message>
    <message>
        <source>U.K</source>
        <translation>영국</translation>
    </message>
    <message>
        <source>Denmark I</source>
        <translation>덴마크 I</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>스웨덴</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>이탈리아</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>스페인</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>노르웨이</translation>
    </message>
    <message>
        <source>Denmark II</source>
        <translation>덴마크 II</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>일본</translation>
    </message>
    <message>
        <source>Spain II</source>
        <translation>스페인 II</translation>
    </message>
    <message>
        <source>Latin America</source>
        <translation>라틴 아메리카</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>한국</translation>
    </message>
    <message>
        <source>Slovenia/Croatia</source>
        <translation>슬로베니아/크로아티아</translation>
    </message>
    <message>
        <source>China</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>A field holds a control character (%1), which would end the command line. Please take it out.</source>
        <translation>필드에 명령 줄을 끝내는 제어 문자(%1)가 있습니다. 제거하십시오.</translation>
    </message>
    <message>
        <source>Set every printer setting back to its factory value?
This cannot be undone.</source>
        <translation>프린터의 모든 설정을 공장 출하 값으로 되돌리시겠습니까?
이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>The printer has taken the factory settings.</source>
        <translation>프린터가 공장 설정으로 바뀌었습니다.</translation>
    </message>
    <message>
        <source>The printer's own darkness (%1) and speed (%2) were put back.</source>
        <translation>프린터 본래의 농도(%1)와 속도(%2)를 되돌렸습니다.</translation>
    </message>
    <message>
        <source>The power save time takes 0 to 255 seconds.</source>
        <translation>절전 시간은 0~255초입니다.</translation>
    </message>
    <message>
        <source>The remaining values were not read: the printer stopped answering.</source>
        <translation>나머지 값은 읽지 못했습니다: 프린터가 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>The IP address is not valid: each of its four numbers takes 0 to 255.</source>
        <translation>IP 주소가 올바르지 않습니다: 네 숫자는 각각 0~255입니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 bytes.</source>
        <translation>%2바이트 중 %1바이트에서 중지했습니다.</translation>
    </message>
    <message>
        <source>The scan was stopped: nothing was read.</source>
        <translation>스캔을 중지했습니다. 아무것도 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>Humps</source>
        <translation>봉우리</translation>
    </message>
    <message>
        <source>Proposed level</source>
        <translation>제안 레벨</translation>
    </message>
    <message>
        <source>Not available while the printer runs its receipt emulation: switch it to label emulation (User Setting, Emulation) to use this tool.</source>
        <translation>프린터가 영수증 에뮬레이션으로 동작하는 동안에는 사용할 수 없습니다. 이 도구를 쓰려면 라벨 에뮬레이션으로 전환하십시오(사용자 설정, 에뮬레이션).</translation>
    </message>
    <message>
        <source>No audio output is available to play the speech. "Save to File" still makes the clip.</source>
        <translation>음성을 재생할 오디오 출력이 없습니다. "파일로 저장"으로 클립은 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>The speech engine (espeak-ng) could not be started.</source>
        <translation>음성 엔진(espeak-ng)을 시작할 수 없습니다.</translation>
    </message>
</context>
</TS>
