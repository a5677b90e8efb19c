# A multi-piece shipment label: the piece counter serialised with ^SF, an interleaved 2 of 5 with its
# mod 10 check digit and a ratio of 2.2.
# barcode zbar 34 134 392 302 12345678901231
^XA
^PW812^LL1218
^FO40,40^A0N,40,40^FDPIECE^FS
^FO200,40^A0N,40,40^FD001 OF 003^SF%%%,1^FS
^FO40,140^BY3,2.2^B2N,140,Y,N,Y^FD1234567890123^FS
^PQ3
^XZ
