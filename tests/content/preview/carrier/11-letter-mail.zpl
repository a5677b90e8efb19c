# A letter mail label: the item number in the automatic mode, lowercase and digits mixed, and a
# retail code given with all twelve digits and its check digit.
# barcode zbar 34 194 513 384 Lx123456785se
# barcode zbar 34 434 330 594 0012345678905
^XA
^PW812^LL1218
^CF0,30
^FO40,40^FDLetter Mail - Tracked^FS
^FO40,90^FDto: Oskar Nilsson, Storgatan 5^FS
^FO40,130^FD582 23 Linkoping^FS
^FO40,200^BY3^BCN,150,Y,N,N,A^FDLx123456785se^FS
^FO40,440^BY3^BUN,120,Y,N^FD012345678905^FS
^XZ
