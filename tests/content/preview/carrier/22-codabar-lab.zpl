# A laboratory specimen shipping label: Codabar with its start and stop characters and a 3:1 ratio, and
# a Code 128 switching between subsets B and C twice.
# barcode zbar 34 104 219 252 A40156B
# barcode zbar 34 314 335 462 LAB1234X99
^XA
^PW812^LL1218
^FO40,40^A0N,36,36^FDSPECIMEN - KEEP UPRIGHT^FS
^FO40,110^BY2,3^BKN,N,120,Y,N,A,B^FD40156^FS
^FO40,320^BY2^BCN,120,Y,N,N,N^FD>:LAB>51234>6X>599^FS
^XZ
