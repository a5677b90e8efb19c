# A label with a MaxiCode in mode 4 (plain message) and a tracking barcode read from the bottom up.
# barcode zxing 34 34 270 259 PARCEL 5512 ROUTE 44
# barcode zbar 494 54 605 311 R44-5512
^XA
^PW812^LL1218
^FO40,40^BD4^FDPARCEL 5512 ROUTE 44^FS
^FO500,60^BY2^BCB,100,N,N,N,N^FD>:R44-5512^FS
^FO40,400^A0N,30,30^FDROUTE 44^FS
^XZ
