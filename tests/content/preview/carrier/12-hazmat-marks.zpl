# A dangerous goods label: registered and trade marks drawn with ^GS, commands that change nothing
# on the picture (^MC, ^CV, ^DN) and a Code 39 with its mod 43 check character.
# barcode zbar 34 294 523 442 UN3481-PI967+
^XA
^MCY
^CVN
^PW812^LL1218
^FO40,40^GB732,200,6^FS
^FO70,70^A0N,50,50^FDLITHIUM ION BATTERIES^FS
^FO680,60^GSN,40,40^FDA^FS
^FO70,140^A0N,30,30^FDUN3481  PI967 SECTION II^FS
^FO720,60^GSN,40,40^FDC^FS
^FO40,300^BY2,3^B3N,Y,120,Y,N^FDUN3481-PI967^FS
^DN
^XZ
