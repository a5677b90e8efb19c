# A same-day courier label: fields placed by their baseline (^FT), a QR code for the driver app and
# a tracking barcode turned by 90 degrees along the edge.
# barcode zbar 634 94 745 441 SD88471205
# barcode zbar 34 383 276 625 https://courier.example/t/SD88471205
^XA
^PW812^LL1218
^FT40,80^A0N,50,50^FDSAME DAY^FS
^FT40,140^A0N,30,30^FDDROP 14:00-16:00^FS
^FT40,620^BQN,2,7^FDQA,https://courier.example/t/SD88471205^FS
^FO640,100^BY3^BCR,100,N,N,N,N^FD>:SD>588471205^FS
^XZ
