# One label with every rule at once: settings before the origin, ^FT following the last field, a
# default font by its height, serial number, quantity 0, a changed tilde, graphic symbols, commands
# that change nothing on the picture, MaxiCode mode 3, Data Matrix with its escape character, a ratio
# code, an Aztec error correction level, a retail code with a wrong check digit and Code 128 subset codes
# with a caption in the field's font.
# barcode zxing 24 154 260 379 [)><RS>01<GS>96D02X5T<GS>752<GS>066<GS>PARCEL 7<RS><EOT>
# barcode zxing 324 154 443 273 010735001234567421SN815
# barcode zxing 554 154 640 240 AZTEC 815
# barcode zbar 24 414 311 525 0815000815
# barcode zbar 24 554 320 696 7350012345679
# barcode zbar 24 734 470 889 SN0815000815X
^XA
^CT`
^MCY^CVY
^PW812^LL1218
^CF0,34
^A0N,40,40^FO30,30^FDEVERY RULE^FS
^FT30,120^FDSERIAL ^FS
^FT^SN000815,1,Y^FS
^FO600,30^GSN,40,40^FDB^FS
^FO30,160^BD3^FH^FD066752D02X5T[)>_1E01_1D96PARCEL 7_1E_04^FS
^FO330,160^BXN,6,200,,,,_^FD_10107350012345674_121SN815^FS
^FO560,160^B0N,5,N,36^FDAZTEC 815^FS
^FO30,420^BY3,2.5^B2N,100,N,N,N^FD0815000815^FS
^FO30,560^BY3^BEN,100,Y,N^FD7350012345670^FS
^FO30,740^A0N,24,24^BY3^BCN,120,Y,N,N,N^FD>:SN>50815000815>6X^FS
^DN
^PQ0
^XZ
