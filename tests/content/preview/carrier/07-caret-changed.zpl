# A label from software that changes the command prefix and delimiter first.
# barcode zbar 34 114 480 292 CX1-445-09
# barcode zbar 34 354 681 502 CX144509
^XA
^CC+
+CD;
+PW812+LL1218
+FO40;40+A0N;40;40+FDCARRIER ONE;  ZONE 4+FS
+FO40;120+BY3+BCN;150;Y;N;N;N+FD>:CX1-445-09+FS
+FO40;360+BY4+B3N;N;120;Y;N+FDCX144509+FS
+XZ
