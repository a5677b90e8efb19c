# A Nordic parcel label: a rectangular Data Matrix (asked for with the aspect parameter), a Code 128
# whose data holds a literal '>' and a service code after an explicit subset A start.
# barcode zxing 34 104 301 179 NO7025443210SE
# barcode zbar 34 294 313 442 ROUTE>5-N
# barcode zbar 34 514 447 662 SERVICE 3
^XA
^PW812^LL1218
^FO40,40^A0N,40,40^FDPAKKE I POSTKASSEN^FS
^FO40,110^BXN,8,200,,,,,2^FDNO7025443210SE^FS
^FO40,300^BY2^BCN,120,Y,N,N,N^FD>:ROUTE><5-N^FS
^FO40,520^BY3^BCN,120,Y,N,N,N^FD>9SERVICE 3^FS
^XZ
