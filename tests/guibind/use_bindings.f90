! Three bindings as a Fortran program calls them.
subroutine usebindings(button, number, text)
  implicit none
  integer, intent(out) :: button
  double precision, intent(out) :: number
  character(len=*), intent(out) :: text
  double precision, external :: getnumber
  character(len=20) :: label

  number = getnumber(5)
  call gettreeentry(6, text)
  label = 'OK'
  call addbutton(1, 2, label, 40, 77, button)
end subroutine usebindings
