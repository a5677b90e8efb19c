# Label software output with comment lines between the formats: a set-up format that draws nothing,
# then the label.
# barcode zbar 34 114 480 282 SORT-C070707
^XA^PW812^LL1218^MMT^PON^XZ
# label 1 of 1
# generated for depot 7
^XA
^FO40,40^A0N,40,40^FDDEPOT 7 SORT C^FS
^FO40,120^BY3^BCN,140,Y,N,N,N^FD>:SORT-C>5070707^FS
^XZ
